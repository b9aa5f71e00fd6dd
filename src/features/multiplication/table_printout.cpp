/*
 * Prints the multiplication table of one group, block by block, after two screens that explain the
 * layout and ask for the printer. TablePrintout gets the group's texts once and passes them to the
 * helpers; pressing M on the second screen ends it before anything is sent. Otherwise the printer
 * gets its setup and tab stops, a first page with the drawing and explanation, then the blocks,
 * each ended by a form feed. The tab stops are cleared last, since every block relies on them.
 */
#include "features/multiplication/table_printout.h"

#include <string>

#include "core/table_blocks.h"
#include "features/multiplication/table_texts.h"
#include "shell/dialogs.h"
#include "shell/output_habits.h"

namespace ico::features::multiplication {
namespace {

// Takes the type that screen and printer share, so the same explanation text serves both; `lines`
// may be any range whose items convert to std::string_view.
void WriteLines(platform::Output& out, const auto& lines) {
  for (std::string_view line : lines) out.Line(line);
}

void ShowLayout(shell::Context& ctx, const TableTexts& texts) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(texts.empty_lines_before_layout);
  screen.Line(texts.layout_heading);
  WriteLines(screen, texts.screen_drawing);
  screen.LineEnd();
  WriteLines(screen, kExplanation);
  screen.LineEnd();
  screen.Line(" PRESS ANY KEY TO CONTINUE");
  // Any key goes on from here, M included, because the key is not looked at; the way back is
  // offered on the next screen.
  shell::WaitAnyKey(ctx);
}

bool PrinterIsReady(shell::Context& ctx, const TableTexts& texts) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(3);
  screen.Line(texts.readiness_heading);
  screen.EmptyLines(3);
  screen.Line("               MAKE SURE THE PRINTER IS READY");
  screen.EmptyLines(3);
  screen.Line("KEY IN M TO RETURN TO MULTIPLICATION MENU OR ANY OTHER KEY TO PRINT");
  screen.Line(texts.readiness_last_line);
  // True means print; M gives false, and TablePrintout then returns to the multiplication menu.
  return !shell::IsMainMenuKey(shell::WaitAnyKey(ctx));
}

// The 20 stops serve rows of up to 20 cells, as each cell uses one tab. A wider block would need
// more stops, kept in rising order before the closing 0.
void SendTableSetup(platform::Printer& printer) {
  platform::PrinterSetupCondensed(printer, platform::kShortPerforationSkip);
  // ESC D with a tab stop every 6 columns (6, 12, ..., 120), ended by NUL: each cell of a
  // block row then starts 6 columns after the one before.
  printer.ControlLine({platform::control::kEscape,
                       platform::control::kTabStops,
                       6,
                       12,
                       18,
                       24,
                       30,
                       36,
                       42,
                       48,
                       54,
                       60,
                       66,
                       72,
                       78,
                       84,
                       90,
                       96,
                       102,
                       108,
                       114,
                       120,
                       0});
}

void PrintFirstPage(platform::Printer& printer, const TableTexts& texts) {
  printer.EmptyLines(2);
  printer.Line(texts.printed_heading);
  printer.EmptyLines(3);
  WriteLines(printer, texts.printed_drawing);
  printer.EmptyLines(texts.empty_lines_after_printed_drawing);
  WriteLines(printer, kExplanation);
  printer.FormFeed();
}

void PrintBlock(platform::Printer& printer, const tables::GroupTables& tables, tables::Group group,
                int n) {
  printer.Line("BLOCK #" + std::to_string(n));
  printer.EmptyLines(2);
  for (const std::vector<tables::Element>& row :
       core::BlockCells(tables, core::BlockOf(group, n))) {
    for (tables::Element cell : row) {
      // The tab comes before the number, so the first cell also starts at a stop, not at the left
      // margin.
      printer.Raw({platform::control::kTab});
      printer.Number(cell);
    }
    printer.LineEnd();
  }
  printer.FormFeed();
}

}  // namespace

Step ShowTableMenu(shell::Context& ctx) {
  shell::WriteMenu(ctx,
                   {
                       "",
                       "",
                       "",
                       "              MULTIPLICATION TABLE MENU SCREEN",
                       "",
                       "",
                       "",
                       "1) PRINT OUT MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 235(I)",
                       "",
                       "2) PRINT OUT MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 2/M3-5-(Ih)",
                       "",
                       "3) RETURN TO MULTIPLICATION MENU SCREEN",
                       "",
                       "",
                       "                                KEY IN 1, 2, OR 3",
                   });
  // Key 3 takes the default branch; unlike the multiplication and product menus, this one has no
  // direct way to the main menu.
  switch (shell::ReadMenuKey(ctx, "123")) {
    case '1': return Step::kTableOfI;
    case '2': return Step::kTableOfIh;
    default: return Step::kMultiplicationMenu;
  }
}

Step TablePrintout(shell::Context& ctx, tables::Group group) {
  const TableTexts& texts = TableTextsOf(group);
  ShowLayout(ctx, texts);
  if (!PrinterIsReady(ctx, texts)) return Step::kMultiplicationMenu;

  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(2);
  screen.Line(texts.printing_notice);
  ctx.console.Present();
  // After the notice: a printer busy with another program's printout is waited for under it.
  SendTableSetup(ctx.printer);
  PrintFirstPage(ctx.printer, texts);

  for (int n = 1; n <= core::BlockCount(group); ++n) {
    // Each notice overwrites the one before: the number only ever gets longer.
    screen.Locate(5, texts.notice_column);
    screen.Line(texts.BlockNotice(n));
    // Presented before the block is printed, so the screen names the block being sent.
    ctx.console.Present();
    PrintBlock(ctx.printer, ctx.tables, group, n);
  }
  // No stops at all: the tab stops are cleared.
  ctx.printer.ControlLine({platform::control::kEscape, platform::control::kTabStops, 0});
  return Step::kMultiplicationMenu;
}

}  // namespace ico::features::multiplication
