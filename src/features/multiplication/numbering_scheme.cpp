/*
 * Prints the numbers of all elements with their symbols in both notations, after a screen that
 * lets the user back out. NumberingSchemePrintout handles that screen and the notice, then calls
 * PrintNumberingScheme, which needs only a printer and the tables. The printer is set up once, and
 * every page repeats the heading, lists 20 entries and ends with a form feed.
 */
#include "features/multiplication/numbering_scheme.h"

#include <string>

#include "shell/output_habits.h"

namespace ico::features::multiplication {
namespace {

// 3 pages of 20 entries give k = 1 to 60, and each entry also covers 60 + k. The product of these
// two constants must stay equal to tables::kOrderI, or elements would be left out or numbered
// beyond 120.
constexpr int kPages = 3;
constexpr int kEntriesPerPage = 20;

void PrintPageHeading(platform::Printer& printer, int page) {
  // The last page is centred differently from the first two.
  printer.Line(
      page < kPages
          ? "                                     NUMBERING SCHEME FOR THE ELEMENTS OF THE "
            "ICOSAHEDRAL GROUPS"
          : "                              NUMBERING SCHEME FOR THE ELEMENTS OF THE "
            "ICOSAHEDRAL GROUPS");
  printer.LineEnd();
  printer.Line(
      "                                            ELEMENTS 1 - 60  : ICOSAHEDRAL GROUP 235 (I)");
  printer.LineEnd();
  printer.Line(
      "                                            ELEMENTS 1 - 120 : ICOSAHEDRAL GROUP 2/M3-5- "
      "(Ih)");
  printer.LineEnd();

  const std::string rule(122, '-');
  printer.Line(rule);
  // The column headings of the two halves of the scheme, side by side.
  for (int half = 1; half <= 2; ++half) {
    if (half == 2) {
      // The same two zone advances stand between the halves in PrintEntry; changing one place
      // alone would shift the numbers away from their headings.
      printer.Zone();
      printer.Zone();
    }
    printer.Text("NUMBER");
    printer.Zone();
    printer.Text("INTERNATIONAL");
    printer.Zone();
    printer.Zone();
    printer.Text("SCHONFLIES");
  }
  printer.LineEnd();
  printer.Line(rule);
  printer.LineEnd();
}

// Two zone advances after a symbol: no symbol is longer than 12 characters, so they always
// land on the next column of the header.
void PrintEntry(platform::Printer& printer, const tables::GroupTables& tables, int k) {
  printer.Text("  ");
  printer.Number(k);
  printer.Zone();
  printer.Text(tables.Symbol(tables::Notation::kInternational, k));
  printer.Zone();
  printer.Zone();
  printer.Text(tables.Symbol(tables::Notation::kSchoenflies, k));
  printer.Zone();
  printer.Zone();
  printer.Number(tables::kOrderI + k);
  printer.Zone();
  printer.Text(tables.Symbol(tables::Notation::kInternational, tables::kOrderI + k));
  printer.Zone();
  printer.Zone();
  printer.Text(tables.Symbol(tables::Notation::kSchoenflies, tables::kOrderI + k));
  printer.LineEnd();
}

}  // namespace

void PrintNumberingScheme(platform::Printer& printer, const tables::GroupTables& tables) {
  platform::PrinterSetupCondensed(printer, platform::kShortPerforationSkip);
  for (int page = 1; page <= kPages; ++page) {
    PrintPageHeading(printer, page);
    // Page 2 starts at 20 * 1 + 1 = 21 and ends at 40.
    for (int k = kEntriesPerPage * (page - 1) + 1; k <= kEntriesPerPage * page; ++k) {
      PrintEntry(printer, tables, k);
      // With this empty line an entry takes two lines, so 20 entries and the 10 heading lines fill
      // 50 lines of a page.
      printer.LineEnd();
    }
    printer.FormFeed();
  }
}

Step NumberingSchemePrintout(shell::Context& ctx) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.Locate(5, 2);
  screen.Line(" TO PRINT OUT THE NUMBERING SCHEME FOR THE ICOSAHEDRAL GROUPS:");
  screen.LineEnd();
  screen.Line("              MAKE SURE PRINTER IS READY");
  screen.EmptyLines(2);
  screen.Line(" KEY IN M TO RETURN TO MULTIPLICATION MENU OR ANY OTHER KEY TO");
  screen.Line("    PRINT THE NUMBERING SCHEME FOR THE ICOSAHEDRAL GROUPS");
  // M leads to the multiplication menu here, whatever the helper is called; nothing has gone to
  // the printer yet.
  if (shell::IsMainMenuKey(shell::WaitAnyKey(ctx))) return Step::kMultiplicationMenu;

  screen.Clear();
  screen.Locate(5, 2);
  screen.Line(" PRINTING THE NUMBERING SCHEME FOR ELEMENTS OF THE ICOSAHEDRAL GROUPS");
  ctx.console.Present();
  PrintNumberingScheme(ctx.printer, ctx.tables);
  return Step::kMultiplicationMenu;
}

}  // namespace ico::features::multiplication
