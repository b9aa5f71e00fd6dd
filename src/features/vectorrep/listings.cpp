#include "features/vectorrep/listings.h"

#include "shell/output_habits.h"

namespace ico::features::vectorrep {

void ScreenListing(shell::Context& ctx, const RepresentationData& data) {
  platform::Screen& screen = ctx.screen();
  for (int e = 1; e <= tables::kOrderIh; ++e) {
    screen.Clear();
    WriteElementEntry(screen, EntryDevice::kScreen, data, e);
    screen.Line("PRESS ANY KEY TO CONTINUE OR M TO RETURN TO TYPE/PRINT MENU");
    if (shell::IsMainMenuKey(shell::WaitAnyKey(ctx))) return;
  }
}

void PrinterListing(shell::Context& ctx, const RepresentationData& data) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(2);
  screen.Line("PRESS M TO INTERUPT PRINTING AND RETURN TO TYPE/PRINT MENU");
  ctx.console.Present();

  platform::Printer& printer = ctx.printer;
  int page_toggle = 1;
  for (int e = 1; e <= tables::kOrderIh; ++e) {
    WriteElementEntry(printer, EntryDevice::kPrinter, data, e);
    printer.EmptyLines(3);
    // Any other key found here is taken and forgotten; printing goes on.
    const auto key = shell::PollKey(ctx);
    if (key && shell::IsMainMenuKey(*key)) return;
    if (page_toggle == 2) printer.FormFeed();
    page_toggle = page_toggle == 1 ? 2 : 1;
  }
}

}  // namespace ico::features::vectorrep
