#include <span>
#include <string>

#include "features/conjugates/conjugate_listing.h"

namespace ico::features::conjugates {

namespace {

// Each symbol and its two blanks are separate items: the printer's fit test breaks a long
// list between items, never inside a symbol.
void PrintSymbols(shell::Context& ctx, std::span<const tables::Element> elements) {
  platform::Printer& printer = ctx.printer;
  for (tables::Element e : elements) {
    printer.Text(ctx.Symbol(e));
    printer.Text("  ");
  }
}

}  // namespace

void PrintConjugates(shell::Context& ctx, tables::Group group, int entry, const core::ConjugateWork& work) {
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

  // Every label is 32 characters wide, so each list starts in column 33.
  for (int c = 1; c <= work.n(); ++c) {
    const bool first = c == 1;
    printer.Text(first ? "                      SUBGROUP: " : "            CONJUGATE SUBGROUP: ");
    const int name = work.ConjugateName(c);
    printer.Text(name == 0 ? std::string_view{} : ctx.SubgroupName(name));
    printer.LineEnd();

    printer.Text(first ? "          ELEMENTS OF SUBGROUP: " : "ELEMENTS OF CONJUGATE SUBGROUP: ");
    PrintSymbols(ctx, work.ConjugateRow(c));
    printer.LineEnd();

    printer.Text("          CONJUGATING ELEMENTS: ");
    PrintSymbols(ctx, work.ConjugatorRow(c));
    printer.LineEnd();

    printer.EmptyLines(2);
  }

  printer.FormFeed();
  screen.Clear();
}

}  // namespace ico::features::conjugates
