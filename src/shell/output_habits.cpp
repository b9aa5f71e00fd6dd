#include "shell/output_habits.h"

namespace ico::shell {

platform::Key WaitAnyKey(Context& ctx) { return ctx.console.WaitKey(); }

bool PagePrompt(Context& ctx, const PageSettings& settings) {
  platform::Screen& screen = ctx.screen();
  if (screen.Row() < settings.row_limit) return false;
  if (settings.line_end_first) screen.LineEnd();
  screen.Line(settings.prompt);
  WaitAnyKey(ctx);
  screen.Clear();
  screen.EmptyLines(settings.empty_lines_after_clear);
  return true;
}

bool WouldScrollUnreadRows(const platform::Screen& screen,
                           const std::function<void(platform::Screen&)>& write) {
  platform::Screen trial = screen;
  write(trial);
  return trial.unseen_rows_lost() > screen.unseen_rows_lost();
}

namespace {

void WritePagePrompt(platform::Screen& screen, std::string_view prompt) {
  if (screen.Column() > 1) screen.LineEnd();
  screen.Line(prompt);
}

}  // namespace

void PageBreak(Context& ctx, const PageSettings& settings) {
  platform::Screen& screen = ctx.screen();
  WritePagePrompt(screen, settings.prompt);
  WaitAnyKey(ctx);
  screen.Clear();
  screen.EmptyLines(settings.empty_lines_after_clear);
}

void ScrollGuard::Text(std::string_view text) {
  Guarded([text](platform::Output& out) { out.Text(text); });
}

void ScrollGuard::Number(double value) {
  Guarded([value](platform::Output& out) { out.Number(value); });
}

void ScrollGuard::Zone() {
  Guarded([](platform::Output& out) { out.Zone(); });
}

void ScrollGuard::LineEnd() {
  Guarded([](platform::Output& out) { out.LineEnd(); });
}

void ScrollGuard::Guarded(const std::function<void(platform::Output&)>& item) {
  platform::Screen& screen = ctx_.screen();
  // The prompt must still fit after this item, or the page ends before it.
  const bool page_first = WouldScrollUnreadRows(screen, [&](platform::Screen& trial) {
    item(trial);
    WritePagePrompt(trial, settings_.prompt);
  });
  if (page_first) PageBreak(ctx_, settings_);
  item(screen);
}

std::optional<platform::Key> PollKey(Context& ctx) { return ctx.console.PollKey(); }

void WriteSymbols(platform::Output& out, const Names& names,
                  std::span<const tables::Element> elements, std::string_view separator) {
  for (const tables::Element element : elements) {
    out.Text(names.Symbol(element));
    out.Text(separator);
  }
}

}  // namespace ico::shell
