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

Pager ScreenPager(Context& ctx, PageSettings settings) {
  return [&ctx, settings] { PagePrompt(ctx, settings); };
}

Pager NoPaging() {
  return [] {};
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
