#include "features/normalizers/normalizers.h"

#include "shell/chosen_set.h"
#include "shell/result_report.h"
#include "core/set_operations.h"
#include "features/normalizers/normal_subgroups_listing.h"
#include "features/normalizers/normalizer_report.h"
#include "shell/dialogs.h"

namespace ico::features::normalizers {

namespace {

enum class Step { kChoosePointGroup, kSubmenu, kClosingMenu };

constexpr shell::SetQuestionTexts kQuestionTexts{
    .element_heading_end = " WHOSE NORMALIZER",
    .subgroup_heading_end = " WHOSE NORMALIZER YOU",
};

tables::Group ChooseGroup(shell::Context& ctx) {
  return shell::ChoosePointGroup(
      ctx,
      shell::PointGroupDialog{.heading = {"              CHOOSE ONE OF THE ICOSAHEDRAL POINT GROUPS"}});
}

// The submenu key: '1' to '4', or 'M'/'m' for the main menu.
char ReadSubmenuKey(shell::Context& ctx, tables::Group group) {
  platform::Screen& screen = ctx.screen();
  const std::string_view g = ctx.GroupName(group);
  screen.Clear();
  screen.EmptyLines(2);
  screen.Line("                   NORMALIZER SUBMENU");
  screen.LineEnd();
  screen.Text("   1) DETERMINE THE NORMALIZER OF A SINGLE ELEMENT OF ");
  screen.Text(g);
  screen.LineEnd();
  screen.LineEnd();
  screen.Line("   2) DETERMINE THE NORMALIZER OF AN ARBITRARY SUBSET OF");
  screen.Text("                   ELEMENTS OF ");
  screen.Text(g);
  screen.LineEnd();
  screen.LineEnd();
  screen.Text("   3) DETERMINE THE NORMALIZER OF A SUBGROUP OF ");
  screen.Text(g);
  screen.LineEnd();
  screen.LineEnd();
  screen.Text("   4) DETERMINE THE NORMAL AND NON-NORMAL SUBGROUPS OF ");
  screen.Text(g);
  screen.LineEnd();
  screen.EmptyLines(2);
  screen.Line("choose 1 - 4");
  return shell::ReadMenuKey(ctx, "1234Mm");
}

char ReadClosingKey(shell::Context& ctx) {
  shell::WriteMenu(ctx, {"", "", "       1) CHOOSE A DIFFERENT POINT GROUP", "",
                         "       2) GOTO NORMALIZER SUBMENU", "", "       M) GOTO MAIN MENU", "",
                         "", " choose 1, 2, or M"});
  return shell::ReadMenuKey(ctx, "12Mm");
}

void RunOption(shell::Context& ctx, tables::Group group, shell::SetKind kind) {
  const shell::ChosenSet chosen = shell::AskForSet(ctx, group, kind, kQuestionTexts);
  shell::ShowCalculatingLine(ctx, NormalizerCalculatingLine(ctx, group, chosen));
  const core::ComputedSet normalizer =
      core::ComputeNormalizer(ctx.tables, group, chosen.elements);
  shell::DeliverReport(
      ctx, NormalizerReportForm(ctx, group, chosen, normalizer.identification()),
      core::ListedElements(ctx.tables, group, normalizer.identification()));
}

}  // namespace

void Normalizers(shell::Context& ctx) {
  tables::Group group = tables::Group::kI;
  Step step = Step::kChoosePointGroup;
  for (;;) {
    switch (step) {
      case Step::kChoosePointGroup:
        group = ChooseGroup(ctx);
        step = Step::kSubmenu;
        break;
      case Step::kSubmenu: {
        const char key = ReadSubmenuKey(ctx, group);
        if (key == 'M' || key == 'm') return;
        if (key == '4') {
          ListNormalSubgroups(ctx, group);
        } else {
          RunOption(ctx, group, static_cast<shell::SetKind>(key - '0'));
        }
        step = Step::kClosingMenu;
        break;
      }
      case Step::kClosingMenu: {
        const char key = ReadClosingKey(ctx);
        if (key == 'M' || key == 'm') return;
        step = key == '1' ? Step::kChoosePointGroup : Step::kSubmenu;
        break;
      }
    }
  }
}

}  // namespace ico::features::normalizers
