#include "shell/output_habits.h"

namespace ico::shell {

platform::Key WaitAnyKey(Context& ctx) { return ctx.console.WaitKey(); }

bool PagePrompt(Context& ctx, const PageSettings& settings) {
  platform::Screen& screen = ctx.screen();
  if (screen.Row() < settings.row_limit) return false;
  if (settings.line_end_first) screen.LineEnd();
  screen.Text(settings.prompt);
  // A prompt on the last scrolling row keeps its line end back: the scroll would push the
  // page's first row away before the student has seen it, and the screen is cleared anyway.
  if (screen.Row() < platform::Screen::kScrollRows) screen.LineEnd();
  WaitAnyKey(ctx);
  screen.Clear();
  screen.EmptyLines(settings.empty_lines_after_clear);
  return true;
}

std::optional<platform::Key> PollKey(Context& ctx) { return ctx.console.PollKey(); }

}  // namespace ico::shell
