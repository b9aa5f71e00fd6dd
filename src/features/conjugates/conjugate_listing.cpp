#include "features/conjugates/conjugate_listing.h"

#include <string>
#include <string_view>

#include "platform/printer.h"
#include "shell/output_habits.h"
#include "shell/paged_screen.h"

namespace ico::features::conjugates {

namespace {

// How a device labels and spaces the three lines of each conjugate.
struct ConjugateLabels {
  std::string_view subgroup, conjugate_subgroup;
  std::string_view elements, conjugate_elements;
  std::string_view conjugating;
  std::string_view separator;  // after each symbol, a separate item so no symbol is split
};

constexpr ConjugateLabels kScreenLabels{
    .subgroup = "          SUBGROUP: ",
    .conjugate_subgroup = "CONJUGATE SUBGROUP: ",
    .elements = "          ELEMENTS OF SUBGROUP: ",
    .conjugate_elements = "ELEMENTS OF CONJUGATE SUBGROUP: ",
    .conjugating = "CONJUGATING ELEMENTS: ",
    .separator = " ",
};

// Every printer label is 32 characters wide, so each list starts in column 33.
constexpr ConjugateLabels kPrinterLabels{
    .subgroup = "                      SUBGROUP: ",
    .conjugate_subgroup = "            CONJUGATE SUBGROUP: ",
    .elements = "          ELEMENTS OF SUBGROUP: ",
    .conjugate_elements = "ELEMENTS OF CONJUGATE SUBGROUP: ",
    .conjugating = "          CONJUGATING ELEMENTS: ",
    .separator = "  ",
};

constexpr shell::PageSettings kScreenPage{.row_limit = 20, .line_end_first = false};

// Each conjugate: its name, its elements and its conjugating elements; then `after_conjugate`
// (the screen's page test) and two empty lines.
void WriteConjugates(platform::Output& out, const shell::Names& names,
                     const core::ConjugateWork& work, const ConjugateLabels& labels,
                     const shell::Pager& after_conjugate) {
  for (int c = 1; c <= work.n(); ++c) {
    const bool first = c == 1;
    out.Text(first ? labels.subgroup : labels.conjugate_subgroup);
    const int name = work.ConjugateName(c);
    out.Text(name == 0 ? std::string_view{} : names.SubgroupName(name));
    out.LineEnd();

    out.Text(first ? labels.elements : labels.conjugate_elements);
    shell::WriteSymbols(out, names, work.ConjugateRow(c), labels.separator);
    out.LineEnd();

    out.Text(labels.conjugating);
    shell::WriteSymbols(out, names, work.ConjugatorRow(c), labels.separator);
    out.LineEnd();

    after_conjugate();
    out.EmptyLines(2);
  }
}

}  // namespace

void ShowConjugates(shell::Context& ctx, tables::Group group, int entry,
                    const core::ConjugateWork& work) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(2);
  screen.Text("                  POINT GROUP = ");
  screen.Text(ctx.GroupName(group));
  screen.LineEnd();
  screen.LineEnd();
  screen.Text("                     SUBGROUP = ");
  screen.Text(ctx.SubgroupName(entry));
  screen.LineEnd();
  screen.Line(std::string(72, '-'));
  screen.LineEnd();

  // The page test after each conjugate comes too late for a long one, whose lists would
  // scroll its own name and the listing's heading away; the paged screen pages inside it first.
  shell::PagedScreen paged(ctx, kScreenPage);
  WriteConjugates(paged, ctx.names(), work, kScreenLabels, paged.pager());
  paged.Close([](platform::Output& out) {
    out.EmptyLines(2);
    out.Text("press any key to continue");
  });
  shell::WaitAnyKey(ctx);
  screen.Clear();
}

void PrintConjugates(shell::Context& ctx, tables::Group group, int entry,
                     const core::ConjugateWork& work) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.Text("printing conjugate subgroups, please wait");
  ctx.console.Present();

  platform::Printer& printer = ctx.printer;
  platform::PrinterSetupCondensed(printer);
  printer.EmptyLines(2);
  printer.Text("                          CONJUGATE SUBGROUPS OF THE SUBGROUP  ");
  printer.Text(ctx.SubgroupName(entry));
  printer.Text(" IN THE POINT GROUP  ");
  printer.Text(ctx.GroupName(group));
  printer.Text(" .");
  printer.LineEnd();
  printer.Line(std::string(130, '-'));
  printer.LineEnd();

  WriteConjugates(printer, ctx.names(), work, kPrinterLabels, [] {});

  printer.FormFeed();
  screen.Clear();
}

}  // namespace ico::features::conjugates
