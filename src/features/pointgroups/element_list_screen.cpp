/*
 * Lists the symbols of one group on the screen in print zones, with a page test after each symbol.
 */
#include "features/pointgroups/element_list_screen.h"

#include <string>

#include "features/pointgroups/element_heading.h"
#include "shell/output_habits.h"

namespace ico::features::pointgroups {

namespace {
constexpr shell::PageSettings kPaging{
    .row_limit = 21, .line_end_first = false, .prompt = " press any key to continue"};
}  // namespace

void ElementListScreen(shell::Context& ctx, tables::Group group) {
  platform::Screen& screen = ctx.screen();
  const std::string rule(73, '-');
  screen.LineEnd();  // row 1 stays empty
  WriteElementHeading(screen, ctx, group);
  screen.Line(rule);
  screen.LineEnd();
  for (int k = 1; k <= ctx.tables.GroupOrder(group); ++k) {
    screen.Text(ctx.Symbol(ctx.tables.GroupElement(group, k)));
    screen.Zone();
    shell::PagePrompt(ctx, kPaging);
  }
  // No line end is needed first: 60 and 120 symbols at five to a row both fill the last row.
  screen.Line(rule);
}

}  // namespace ico::features::pointgroups
