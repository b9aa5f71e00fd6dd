/*
 * Handles the two ends of delivering a result: Print wraps a body in its screen message, printer
 * set-up and form feed, while PressAnyKey closes a paged listing and turns the key pressed into a
 * ListingEnd.
 */
#include "shell/delivery.h"

namespace ico::shell {

void Print(Context& ctx, const PrintJob& job, const std::function<void(platform::Printer&)>& body) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(job.empty_lines_before_message);
  if (!job.message.empty()) {
    screen.Text(job.message);
    if (job.message_ends_line) screen.LineEnd();
  }
  // The message has to be up before the body starts, since no key wait follows that would show it.
  ctx.console.Present();
  if (job.condensed) {
    platform::PrinterSetupCondensed(ctx.printer);
  } else {
    platform::PrinterSetupNormal(ctx.printer);
  }
  body(ctx.printer);
  ctx.printer.FormFeed();
}

ListingEnd PressAnyKey(PagedScreen& paged, const KeyPrompt& prompt) {
  paged.Close([&prompt](platform::Output& out) {
    out.EmptyLines(prompt.line_ends_before);
    out.Text("press any key to continue");
    if (prompt.own_line) out.LineEnd();
  });
  return IsMainMenuKey(paged.WaitKey()) ? ListingEnd::kMainMenu : ListingEnd::kGoOn;
}

}  // namespace ico::shell
