/*
 * Drives the conjugate-subgroup dialogue as a loop over steps, each naming the step that follows
 * it. A point group is chosen first, then a subgroup of it; the conjugates are computed and
 * listed, and a closing menu decides where to go next. The chosen group lives in the loop, so a
 * return to the subgroup step keeps it.
 */
#include "features/conjugates/conjugates.h"

#include "core/conjugates.h"
#include "features/conjugates/conjugate_listing.h"
#include "features/conjugates/subgroup_choice.h"
#include "shell/dialogs.h"

namespace ico::features::conjugates {

namespace {

enum class Step { kPointGroup, kSubgroup, kClosingMenu, kMainMenu };

tables::Group ChooseGroup(shell::Context& ctx) {
  const shell::PointGroupDialog dialog{
      .heading = {"              CHOOSE ONE OF THE ICOSAHEDRAL POINT GROUPS"},
  };
  return shell::ChoosePointGroup(ctx, dialog);
}

// Computes everything before anything is listed; the work tables live until the listing ends.
void ComputeAndList(shell::Context& ctx, tables::Group group, tables::SubgroupEntry entry) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.Text(" calculating conjugate subgroups, please wait");
  // Puts the message on display before the computation starts, since nothing else is presented
  // until that is over.
  ctx.console.Present();
  const core::ConjugateWork work = core::ComputeConjugates(ctx.tables, group, entry);

  // The device is asked for only now; either listing reads the same finished tables by reference.
  if (shell::ChooseOutputDevice(ctx) == shell::Device::kScreen) {
    ShowConjugates(ctx, group, entry, work);
  } else {
    PrintConjugates(ctx, group, entry, work);
  }
}

Step ClosingMenu(shell::Context& ctx) {
  // The listings leave the screen cleared; the menu is written below two empty lines.
  platform::Screen& screen = ctx.screen();
  screen.EmptyLines(2);
  screen.Line("              1) CHOOSE ANOTHER SUBGROUP");
  screen.LineEnd();
  screen.Line("              2) CHOOSE ANOTHER POINT GROUP");
  screen.LineEnd();
  screen.Line("              M) GOTO MAIN MENU");
  screen.EmptyLines(2);
  screen.Text(" choose 1, 2, or M");
  // Both M and m land in the default case, as would any key other than 1 or 2.
  switch (shell::ReadMenuKey(ctx, "12Mm")) {
    case '1': return Step::kSubgroup;
    case '2': return Step::kPointGroup;
    default: return Step::kMainMenu;
  }
}

}  // namespace

void ConjugateSubgroups(shell::Context& ctx) {
  // The starting group is never used: the first step overwrites it.
  tables::Group group = tables::Group::kI;
  Step step = Step::kPointGroup;
  while (step != Step::kMainMenu) {
    switch (step) {
      case Step::kPointGroup:
        group = ChooseGroup(ctx);
        step = Step::kSubgroup;
        break;
      case Step::kSubgroup:
        // The subgroup is chosen while the argument is evaluated, so its dialogue ends before the
        // calculating message appears.
        ComputeAndList(ctx, group, ChooseSubgroupToConjugate(ctx, group));
        step = Step::kClosingMenu;
        break;
      case Step::kClosingMenu: step = ClosingMenu(ctx); break;
      case Step::kMainMenu: break;
    }
  }
}

}  // namespace ico::features::conjugates
