#include "features/conjugates/conjugate_listing.h"

#include <string>
#include <string_view>

#include "platform/printer.h"
#include "shell/delivery.h"
#include "shell/output_habits.h"
#include "shell/paged_screen.h"

namespace ico::features::conjugates {

namespace {

// What a device writes above the conjugates, and how it labels and spaces the three lines of
// each conjugate.
struct ConjugateDevice {
  // The heading between the two empty lines at the top and the rule.
  void (*heading)(platform::Output& out, const shell::Context& ctx, tables::Group group,
                  tables::SubgroupEntry entry);
  int rule_length;
  std::string_view subgroup, conjugate_subgroup;
  std::string_view elements, conjugate_elements;
  std::string_view conjugating;
  std::string_view separator;  // after each symbol, a separate item so no symbol is split
};

void ScreenHeading(platform::Output& out, const shell::Context& ctx, tables::Group group,
                   tables::SubgroupEntry entry) {
  out.Text("                  POINT GROUP = ");
  out.Text(ctx.GroupName(group));
  out.LineEnd();
  out.LineEnd();
  out.Text("                     SUBGROUP = ");
  out.Text(ctx.SubgroupName(entry));
  out.LineEnd();
}

void PrinterHeading(platform::Output& out, const shell::Context& ctx, tables::Group group,
                    tables::SubgroupEntry entry) {
  out.Text("                          CONJUGATE SUBGROUPS OF THE SUBGROUP  ");
  out.Text(ctx.SubgroupName(entry));
  out.Text(" IN THE POINT GROUP  ");
  out.Text(ctx.GroupName(group));
  out.Text(" .");
  out.LineEnd();
}

constexpr ConjugateDevice kScreen{
    .heading = ScreenHeading,
    .rule_length = 72,
    .subgroup = "          SUBGROUP: ",
    .conjugate_subgroup = "CONJUGATE SUBGROUP: ",
    .elements = "          ELEMENTS OF SUBGROUP: ",
    .conjugate_elements = "ELEMENTS OF CONJUGATE SUBGROUP: ",
    .conjugating = "CONJUGATING ELEMENTS: ",
    .separator = " ",
};

// Every printer label is 32 characters wide, so each list starts in column 33.
constexpr ConjugateDevice kPrinter{
    .heading = PrinterHeading,
    .rule_length = 130,
    .subgroup = "                      SUBGROUP: ",
    .conjugate_subgroup = "            CONJUGATE SUBGROUP: ",
    .elements = "          ELEMENTS OF SUBGROUP: ",
    .conjugate_elements = "ELEMENTS OF CONJUGATE SUBGROUP: ",
    .conjugating = "          CONJUGATING ELEMENTS: ",
    .separator = "  ",
};

constexpr shell::PageSettings kScreenPage{.row_limit = 20, .line_end_first = false};

// The heading, then each conjugate: its name, its elements and its conjugating elements;
// then `after_conjugate` (the screen's page test) and two empty lines.
void WriteConjugates(platform::Output& out, const shell::Context& ctx, tables::Group group,
                     tables::SubgroupEntry entry, const core::ConjugateWork& work,
                     const ConjugateDevice& device, const shell::Pager& after_conjugate) {
  const shell::Names names = ctx.names();
  out.EmptyLines(2);
  device.heading(out, ctx, group, entry);
  out.Line(std::string(static_cast<std::size_t>(device.rule_length), '-'));
  out.LineEnd();
  for (int c = 1; c <= work.n(); ++c) {
    const bool first = c == 1;
    out.Text(first ? device.subgroup : device.conjugate_subgroup);
    const tables::SubgroupEntry name = work.ConjugateName(c);
    out.Text(name == 0 ? std::string_view{} : names.SubgroupName(name));
    out.LineEnd();

    out.Text(first ? device.elements : device.conjugate_elements);
    shell::WriteSymbols(out, names, work.ConjugateRow(c), device.separator);
    out.LineEnd();

    out.Text(device.conjugating);
    shell::WriteSymbols(out, names, work.ConjugatorRow(c), device.separator);
    out.LineEnd();

    after_conjugate();
    out.EmptyLines(2);
  }
}

}  // namespace

void ShowConjugates(shell::Context& ctx, tables::Group group, tables::SubgroupEntry entry,
                    const core::ConjugateWork& work) {
  ctx.screen().Clear();
  // The page test after each conjugate comes too late for a long one, whose lists would
  // scroll its own name and the listing's heading away; the paged screen pages inside it first.
  shell::PagedScreen paged(ctx, kScreenPage);
  WriteConjugates(paged, ctx, group, entry, work, kScreen, paged.pager());
  shell::PressAnyKey(paged, {.line_ends_before = 2});
  ctx.screen().Clear();
}

void PrintConjugates(shell::Context& ctx, tables::Group group, tables::SubgroupEntry entry,
                     const core::ConjugateWork& work) {
  const shell::PrintJob job{.message = "printing conjugate subgroups, please wait",
                            .message_ends_line = false};
  shell::Print(ctx, job, [&](platform::Printer& printer) {
    WriteConjugates(printer, ctx, group, entry, work, kPrinter, [] {});
  });
  ctx.screen().Clear();
}

}  // namespace ico::features::conjugates
