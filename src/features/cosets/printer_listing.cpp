/*
 * Prints the cosets of one subgroup in a point group while the screen shows a waiting notice. The
 * heading goes to the printer first, then the decomposition is computed, and each of its rows
 * becomes one line of element symbols. The mark the decomposition holds for that row picks the gap
 * or rule written beneath it.
 */
#include "core/cosets.h"
#include "features/cosets/listings.h"
#include "features/cosets/rules.h"

namespace ico::features::cosets {

namespace {

void WriteSeparator(platform::Printer& printer, core::CosetMark mark) {
  switch (mark) {
    case core::CosetMark::kSameDoubleCoset:
      printer.EmptyLines(3);
      break;
    case core::CosetMark::kDoubleCosetEnds:
      printer.LineEnd();
      printer.Line(HyphenRule(kPrinterRuleLength));
      printer.LineEnd();
      break;
    case core::CosetMark::kInverseFollows:
      printer.LineEnd();
      // 64 dots with 63 blanks between them make 127 characters, the width of the hyphen rule, so
      // the two constants must change together.
      printer.Line(DottedRule(kPrinterDots));
      printer.LineEnd();
      break;
  }
}

}  // namespace

void PrinterListing(shell::Context& ctx, tables::Group group, int entry) {
  platform::Screen& screen = ctx.screen();
  platform::Printer& printer = ctx.printer;
  screen.Clear();
  screen.Line("calculating");
  ctx.console.Present();

  platform::PrinterSetupCondensed(printer);
  printer.Line("                                           COSET AND DOUBLE COSET DECOMPOSITION");
  printer.LineEnd();
  printer.Text("POINT GROUP = ");
  printer.Text(ctx.GroupName(group));
  printer.LineEnd();
  printer.LineEnd();
  printer.Text("SUBGROUP = ");
  printer.Text(ctx.SubgroupName(entry));
  printer.LineEnd();
  printer.LineEnd();

  const core::CosetDecomposition d = core::DecomposeIntoCosets(ctx.tables, group, entry);
  printer.Line(HyphenRule(kPrinterRuleLength));
  printer.LineEnd();

  for (int i = 1; i <= d.n(); ++i) {
    for (const tables::Element element : d.Row(i)) {
      printer.Text(ctx.Symbol(element));
      printer.Zone();
    }
    printer.LineEnd();
    // The last row gets its separator too, so its mark decides how the listing closes.
    WriteSeparator(printer, d.Mark(i));
  }

  printer.EmptyLines(4);
  printer.FormFeed();
  screen.Clear();
}

}  // namespace ico::features::cosets
