#include "features/subgroups/subgroup_list_screen.h"

#include <string>

#include "shell/output_habits.h"

namespace ico::features::subgroups {

namespace {
constexpr shell::PageSettings kPaging{
    .row_limit = 21, .line_end_first = true, .prompt = " press any key to continue"};
}  // namespace

AfterList SubgroupListScreen(shell::Context& ctx, tables::Group group) {
  platform::Screen& screen = ctx.screen();
  const std::string rule(72, '-');
  screen.Clear();
  screen.LineEnd();
  screen.Text("               SUBGROUPS OF THE POINT GROUP ");
  screen.Text(ctx.GroupName(group));
  screen.LineEnd();
  screen.Line(rule);
  screen.LineEnd();
  // No fit test of its own: a name too long for the rest of the row moves down by the
  // screen's own fit test.
  for (int j = 1; j <= ctx.tables.SubgroupCount(group); ++j) {
    screen.Text(ctx.SubgroupName(ctx.tables.GroupSubgroup(group, j)));
    screen.Zone();
    shell::PagePrompt(ctx, kPaging);
  }
  screen.LineEnd();
  screen.Line(rule);
  screen.EmptyLines(3);
  screen.Line("press any key to continue");
  return shell::IsMainMenuKey(shell::WaitAnyKey(ctx)) ? AfterList::kMainMenu : AfterList::kGoOn;
}

}  // namespace ico::features::subgroups
