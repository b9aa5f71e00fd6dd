#include "features/cosets/listings.h"

#include <string>

#include "core/cosets.h"
#include "features/cosets/rules.h"
#include "platform/printer.h"
#include "shell/delivery.h"
#include "shell/paged_screen.h"

namespace ico::features::cosets {

namespace {

// How a device separates the rows of the decomposition.
struct Separators {
  int same_double_coset_lines;  // line ends after a row followed by one of its double coset
  std::string double_coset_rule;
  std::string inverse_rule;  // before the inverse double coset H.r'.H
  int lines_around_rule;     // empty lines before and after either rule
};

Separators ScreenSeparators() {
  return {1, HyphenRule(kScreenRuleLength), DottedRule(kScreenDots), 0};
}

Separators PrinterSeparators() {
  return {3, HyphenRule(kPrinterRuleLength), DottedRule(kPrinterDots), 1};
}

// Every row in print zones, then its separator. `before_element` runs before each element:
// the screen's page test, made only there, so a long row may be split across pages and
// separators may run below the limit.
void WriteDecomposition(platform::Output& out, const shell::Names& names,
                        const core::CosetDecomposition& d, const Separators& separators,
                        const shell::Pager& before_element) {
  for (int i = 1; i <= d.n(); ++i) {
    for (const tables::Element element : d.Row(i)) {
      before_element();
      out.Text(names.Symbol(element));
      out.Zone();
    }
    out.LineEnd();
    const core::CosetMark mark = d.Mark(i);
    if (mark == core::CosetMark::kSameDoubleCoset) {
      out.EmptyLines(separators.same_double_coset_lines);
      continue;
    }
    out.EmptyLines(separators.lines_around_rule);
    out.Line(mark == core::CosetMark::kDoubleCosetEnds ? separators.double_coset_rule
                                                       : separators.inverse_rule);
    out.EmptyLines(separators.lines_around_rule);
  }
}

// The point group and the subgroup above the decomposition, on either device.
void WriteHeading(platform::Output& out, const shell::Context& ctx, tables::Group group,
                  tables::SubgroupEntry entry) {
  out.Text("POINT GROUP = ");
  out.Text(ctx.GroupName(group));
  out.LineEnd();
  out.LineEnd();
  out.Text("SUBGROUP = ");
  out.Text(ctx.SubgroupName(entry));
  out.LineEnd();
  out.LineEnd();
}

constexpr shell::PageSettings kScreenPage{.row_limit = 21, .prompt = " press any key to continue"};

}  // namespace

shell::ListingEnd ScreenListing(shell::Context& ctx, tables::Group group,
                                tables::SubgroupEntry entry) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  WriteHeading(screen, ctx, group, entry);
  screen.Line("calculating");
  // The first rule goes over "calculating" once the work is done.
  screen.Locate(screen.Row() - 1, 1);
  ctx.console.Present();

  const core::CosetDecomposition d = core::DecomposeIntoCosets(ctx.tables, group, entry);
  shell::PagedScreen paged(ctx, kScreenPage);
  paged.Line(HyphenRule(kScreenRuleLength));
  WriteDecomposition(paged, ctx.names(), d, ScreenSeparators(), paged.pager());
  return shell::PressAnyKey(paged, {.line_ends_before = 1});
}

void PrinterListing(shell::Context& ctx, tables::Group group, tables::SubgroupEntry entry) {
  shell::Print(ctx, {.message = "calculating"}, [&](platform::Printer& printer) {
    printer.Line("                                           COSET AND DOUBLE COSET DECOMPOSITION");
    printer.LineEnd();
    WriteHeading(printer, ctx, group, entry);
    const core::CosetDecomposition d = core::DecomposeIntoCosets(ctx.tables, group, entry);
    printer.Line(HyphenRule(kPrinterRuleLength));
    printer.LineEnd();
    WriteDecomposition(printer, ctx.names(), d, PrinterSeparators(), [] {});
    printer.EmptyLines(4);
  });
  ctx.screen().Clear();
}

bool ListAllSubgroups(shell::Context& ctx, tables::Group group, shell::Device device) {
  for (tables::SubgroupEntry entry = 1; entry <= ctx.tables.SubgroupCount(group); ++entry) {
    if (device == shell::Device::kScreen) {
      if (ScreenListing(ctx, group, entry) == shell::ListingEnd::kMainMenu) return false;
    } else {
      PrinterListing(ctx, group, entry);
    }
    // A key typed during the listing stops the run here, after the current subgroup.
    if (shell::PollKey(ctx)) return false;
  }
  return true;
}

}  // namespace ico::features::cosets
