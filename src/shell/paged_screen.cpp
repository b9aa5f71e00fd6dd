/*
 * Writes a listing to the screen and breaks it into pages. Each output call goes through Guarded,
 * which first tries the item and the prompt on a copy of the screen and calls Break if an unread
 * row would be lost. EndOfItem applies the row limit instead, and Close makes the trial for the
 * last lines as one block.
 */
#include "shell/paged_screen.h"

namespace ico::shell {

void PagedScreen::Text(std::string_view text) {
  Guarded([text](platform::Output& out) { out.Text(text); });
}

void PagedScreen::Number(double value) {
  Guarded([value](platform::Output& out) { out.Number(value); });
}

void PagedScreen::Zone() {
  Guarded([](platform::Output& out) { out.Zone(); });
}

void PagedScreen::LineEnd() {
  Guarded([](platform::Output& out) { out.LineEnd(); });
}

// Writes to the screen directly, because going through Guarded could page a second time for the
// prompt itself.
bool PagedScreen::EndOfItem() {
  platform::Screen& screen = ctx_.screen();
  if (screen.Row() < settings_.row_limit) return false;
  if (settings_.line_end_first) screen.LineEnd();
  screen.Line(settings_.prompt);
  WaitAnyKey(ctx_);
  FreshPage();
  return true;
}

// closing_lines runs twice, on the trial copy and then for real, so it must do nothing but write
// to its argument.
void PagedScreen::Close(const std::function<void(platform::Output&)>& closing_lines,
                        std::string_view then) {
  const bool room = !WouldLoseUnreadRows([&](platform::Screen& out) {
    closing_lines(out);
    if (!then.empty()) out.Text(then);
  });
  if (!room) Break();
  closing_lines(ctx_.screen());
}

void PagedScreen::Guarded(const Item& item) {
  // The prompt must still fit after this item, or the page ends before it.
  const bool page_first = WouldLoseUnreadRows([&](platform::Screen& trial) {
    item(trial);
    WritePrompt(trial);
  });
  if (page_first) Break();
  item(ctx_.screen());
}

bool PagedScreen::WouldLoseUnreadRows(const Trial& write) const {
  const platform::Screen& screen = ctx_.screen();
  platform::Screen trial = screen;
  write(trial);
  // Compares counts because rows may have been lost earlier; just a rise caused by this write
  // matters.
  return trial.unseen_rows_lost() > screen.unseen_rows_lost();
}

void PagedScreen::WritePrompt(platform::Screen& screen) const {
  if (screen.Column() > 1) screen.LineEnd();
  screen.Line(settings_.prompt);
}

void PagedScreen::Break() {
  WritePrompt(ctx_.screen());
  WaitAnyKey(ctx_);
  FreshPage();
}

void PagedScreen::FreshPage() {
  platform::Screen& screen = ctx_.screen();
  screen.Clear();
  screen.EmptyLines(settings_.empty_lines_after_clear);
}

}  // namespace ico::shell
