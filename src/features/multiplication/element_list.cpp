/*
 * Lays out the numbered list from which a factor is picked. ElementListPlanFor decides the pages
 * as plain data, and WriteElementList walks them, putting elements k and k + offset on one line
 * and waiting for a key between pages. The caller must write the plan's empty_lines_after itself,
 * since the writer stops right after the last line.
 */
#include "features/multiplication/element_list.h"

#include "shell/output_habits.h"

namespace ico::features::multiplication {
namespace {

// Two elements to a line: the symbol of k two zones before the number of its partner, which
// always reaches column 43 since no symbol is longer than 12 characters.
void WriteListLine(shell::Context& ctx, int k, int m, tables::Notation notation) {
  platform::Screen& screen = ctx.screen();
  screen.Number(k);
  screen.Text(")");
  screen.Zone();
  screen.Text(ctx.tables.Symbol(notation, k));
  screen.Zone();
  screen.Zone();
  screen.Number(m);
  screen.Text(")");
  screen.Zone();
  screen.Text(ctx.tables.Symbol(notation, m));
  screen.LineEnd();
}

void PagePause(shell::Context& ctx) {
  platform::Screen& screen = ctx.screen();
  screen.LineEnd();
  screen.Line(" PRESS ANY KEY TO CONTINUE");
  shell::WaitAnyKey(ctx);
  screen.Clear();
}

}  // namespace

ElementListPlan ElementListPlanFor(tables::Group group, Factor factor) {
  if (group == tables::Group::kI) {
    return {.pages = {{.empty_lines_before = 0, .first_k = 1, .last_k = 20, .offset = 20},
                      {.empty_lines_before = 3, .first_k = 41, .last_k = 50, .offset = 10}},
            .empty_lines_after = 1};
  }
  const bool second = factor == Factor::kSecond;
  // A page shows 40 elements; the last one sets 81 to 100 beside 101 to 120.
  return {
      .pages = {{.empty_lines_before = 0, .first_k = 1, .last_k = 20, .offset = 20},
                {.empty_lines_before = 0, .first_k = 41, .last_k = 60, .offset = 20},
                {.empty_lines_before = second ? 3 : 0, .first_k = 81, .last_k = 100, .offset = 20}},
      .empty_lines_after = second ? 1 : 2};
}

void WriteElementList(shell::Context& ctx, const ElementListPlan& plan, tables::Notation notation) {
  bool first_page = true;
  for (const ElementListPage& page : plan.pages) {
    // No pause follows the last page, so it stays on the screen while the caller asks for a
    // number.
    if (!first_page) PagePause(ctx);
    first_page = false;
    ctx.screen().EmptyLines(page.empty_lines_before);
    for (int k = page.first_k; k <= page.last_k; ++k)
      WriteListLine(ctx, k, k + page.offset, notation);
  }
}

}  // namespace ico::features::multiplication
