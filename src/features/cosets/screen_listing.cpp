#include "core/cosets.h"
#include "features/cosets/listings.h"
#include "features/cosets/rules.h"
#include "shell/output_habits.h"

namespace ico::features::cosets {

namespace {

constexpr shell::PageSettings kPage{.row_limit = 21, .prompt = " press any key to continue"};

void WriteSeparator(platform::Screen& screen, core::CosetMark mark) {
  switch (mark) {
    case core::CosetMark::kSameDoubleCoset:
      screen.LineEnd();
      break;
    case core::CosetMark::kDoubleCosetEnds:
      screen.Line(HyphenRule(kScreenRuleLength));
      break;
    case core::CosetMark::kInverseFollows:
      screen.Line(DottedRule(kScreenDots));
      break;
  }
}

}  // namespace

ListingEnd ScreenListing(shell::Context& ctx, tables::Group group, int entry) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.Text("POINT GROUP = ");
  screen.Text(ctx.GroupName(group));
  screen.LineEnd();
  screen.LineEnd();
  screen.Text("SUBGROUP = ");
  screen.Text(ctx.SubgroupName(entry));
  screen.LineEnd();
  screen.LineEnd();
  screen.Line("calculating");
  // The first rule goes over "calculating" once the work is done.
  screen.Locate(screen.Row() - 1, 1);
  ctx.console.Present();

  const core::CosetDecomposition d = core::DecomposeIntoCosets(ctx.tables, group, entry);
  screen.Line(HyphenRule(kScreenRuleLength));

  for (int i = 1; i <= d.n(); ++i) {
    for (const tables::Element element : d.Row(i)) {
      // Paging is tested only before an element, so a long row may be split across pages and
      // separators may run below the limit.
      shell::PagePrompt(ctx, kPage);
      screen.Text(ctx.Symbol(element));
      screen.Zone();
    }
    screen.LineEnd();
    WriteSeparator(screen, d.Mark(i));
  }

  screen.LineEnd();
  screen.Text("press any key to continue");
  return shell::IsMainMenuKey(shell::WaitAnyKey(ctx)) ? ListingEnd::kMainMenu
                                                       : ListingEnd::kContinue;
}

}  // namespace ico::features::cosets
