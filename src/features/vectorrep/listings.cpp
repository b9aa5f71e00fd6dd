#include "features/vectorrep/listings.h"

#include <cstdint>
#include <optional>
#include <span>

#include "platform/printer.h"
#include "platform/printer_port.h"
#include "shell/output_habits.h"

namespace ico::features::vectorrep {

void ScreenListing(shell::Context& ctx, const RepresentationData& data) {
  platform::Screen& screen = ctx.screen();
  for (int e = 1; e <= tables::kOrderIh; ++e) {
    screen.Clear();
    WriteElementEntry(screen, EntryDevice::kScreen, data, e);
    screen.Line("PRESS ANY KEY TO CONTINUE OR M TO RETURN TO TYPE/PRINT MENU");
    ctx.console.ScreenShowsElement(e);
    const platform::Key key = shell::WaitAnyKey(ctx);
    ctx.console.ScreenShowsElement(std::nullopt);
    if (shell::IsMainMenuKey(key)) return;
  }
}

namespace {

// Counts the lines a printout would take, sending nothing.
class LineCounter : public platform::PrinterPort {
 public:
  void Write(std::span<const std::uint8_t>) override {}
  void LineDone() override { ++lines_; }
  int lines() const { return lines_; }

 private:
  int lines_ = 0;
};

void WriteElementBlock(platform::Printer& printer, const RepresentationData& data, int e) {
  WriteElementEntry(printer, EntryDevice::kPrinter, data, e);
  printer.EmptyLines(3);
}

// The lines that elements 1 and 2 take at the width in force; every element has the same shape.
int LinesOfAPage(const platform::Printer& printer, const RepresentationData& data) {
  LineCounter counter;
  platform::Printer scratch(counter);
  scratch.SetWidth(printer.width());
  for (int e = 1; e <= 2; ++e) WriteElementBlock(scratch, data, e);
  return counter.lines();
}

}  // namespace

void PrinterListing(shell::Context& ctx, const RepresentationData& data) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(2);
  screen.Line("PRESS M TO INTERUPT PRINTING AND RETURN TO TYPE/PRINT MENU");
  ctx.console.Present();

  platform::Printer& printer = ctx.printer;
  // Each sheet holds two whole elements. Where the skip over the perforation that an earlier
  // printout set leaves too few lines for them (the symbol printout's, at width 80), the
  // listing prints without the skip and puts it back at the end; the width stays in force.
  const int skip = printer.perforation_skip();
  const bool without_skip = LinesOfAPage(printer, data) > printer.PrintableLines();
  if (without_skip) printer.CancelPerforationSkip();
  int page_toggle = 1;
  for (int e = 1; e <= tables::kOrderIh; ++e) {
    WriteElementBlock(printer, data, e);
    // Any other key found here is taken and forgotten; printing goes on.
    const auto key = shell::PollKey(ctx);
    if (key && shell::IsMainMenuKey(*key)) break;
    if (page_toggle == 2) printer.FormFeed();
    page_toggle = page_toggle == 1 ? 2 : 1;
  }
  if (without_skip) printer.SetPerforationSkip(skip);
}

}  // namespace ico::features::vectorrep
