/*
 * Forwards key waits and polls to the console, and writes runs of element symbols, with the
 * separator after the last one too.
 */
#include "shell/output_habits.h"

namespace ico::shell {

platform::Key WaitAnyKey(Context& ctx) { return ctx.console.WaitKey(); }

std::optional<platform::Key> PollKey(Context& ctx) { return ctx.console.PollKey(); }

void WriteSymbols(platform::Output& out, const Names& names,
                  std::span<const tables::Element> elements, std::string_view separator) {
  for (const tables::Element element : elements) {
    out.Text(names.Symbol(element));
    out.Text(separator);
  }
}

}  // namespace ico::shell
