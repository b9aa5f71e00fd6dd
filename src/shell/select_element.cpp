/*
 * Lists the elements of a point group by number and turns the typed number back into an element.
 * Both directions go through GroupElement with the same position, counted from 1, so the number
 * shown is the number to type.
 */
#include "shell/select_element.h"

#include <algorithm>

#include "shell/number_entry.h"
#include "shell/output_habits.h"

namespace ico::shell {

namespace {
constexpr shell::PageSettings kElementPages{.row_limit = 21, .line_end_first = false};
}  // namespace

void WriteElementChoices(shell::Context& ctx, tables::Group group,
                         std::span<const tables::Element> left_out) {
  platform::Screen& screen = ctx.screen();
  for (int k = 1; k <= ctx.tables.GroupOrder(group); ++k) {
    const tables::Element element = ctx.tables.GroupElement(group, k);
    // Skipping does not renumber the rest: with the second element left out, the list reads 1, 3,
    // 4, and each number still means the same element.
    if (std::find(left_out.begin(), left_out.end(), element) != left_out.end()) continue;
    screen.Number(k);
    screen.Text(") ");
    screen.Text(ctx.Symbol(element));
    screen.Zone();
    shell::PagePrompt(ctx, kElementPages);
  }
}

tables::Element SelectElement(shell::Context& ctx, tables::Group group) {
  platform::Screen& screen = ctx.screen();
  const int order = ctx.tables.GroupOrder(group);
  WriteElementChoices(ctx, group);
  screen.LineEnd();
  screen.Text("choose 1 - ");
  screen.Number(order);
  screen.Text(" and press return");
  screen.LineEnd();
  return ctx.tables.GroupElement(group, shell::ReadNumberInRange(ctx, order));
}

}  // namespace ico::shell
