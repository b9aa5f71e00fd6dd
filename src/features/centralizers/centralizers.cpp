#include "features/centralizers/centralizers.h"

#include "features/centralizers/centralizer_report.h"
#include "shell/chosen_set.h"
#include "core/set_operations.h"
#include "shell/result_report.h"
#include "shell/dialogs.h"

namespace ico::features::centralizers {

namespace {

enum class Step { kChoosePointGroup, kSubmenu, kClosingMenu };

constexpr shell::SetQuestionTexts kQuestionTexts{
    .element_heading_end = " WHOSE CENTRALIZER",
    .subgroup_heading_end = " WHOSE CENTRALIZER YOU",
};

tables::Group ChooseGroup(shell::Context& ctx) {
  return shell::ChoosePointGroup(
      ctx, shell::PointGroupDialog{.heading = {"              CHOOSE ONE OF ICOSAHEDRAL POINT GROUPS"}});
}

// The submenu key: '1' to '4', or 'M'/'m' for the main menu.
char ReadSubmenuKey(shell::Context& ctx, tables::Group group) {
  platform::Screen& screen = ctx.screen();
  const std::string_view g = ctx.GroupName(group);
  screen.Clear();
  screen.EmptyLines(2);
  screen.Line("                   CENTRALIZER SUBMENU");
  screen.LineEnd();
  screen.Text("   1) DETERMINE THE CENTRALIZER OF A SINGLE ELEMENT OF ");
  screen.Text(g);
  screen.LineEnd();
  screen.LineEnd();
  screen.Line("   2) DETERMINE THE CENTRALIZER OF AN ARBITRARY SUBSET OF");
  screen.Text("                   ELEMENTS OF ");
  screen.Text(g);
  screen.LineEnd();
  screen.LineEnd();
  screen.Text("   3) DETERMINE THE CENTRALIZER OF A SUBGROUP OF ");
  screen.Text(g);
  screen.LineEnd();
  screen.LineEnd();
  screen.Text("   4) DETERMINE THE CENTRALIZER (CENTER) OF ");
  screen.Text(g);
  screen.LineEnd();
  screen.EmptyLines(2);
  screen.Line("choose 1 - 4");
  return shell::ReadMenuKey(ctx, "1234Mm");
}

char ReadClosingKey(shell::Context& ctx) {
  shell::WriteMenu(ctx, {"", "", "       1) CHOOSE A DIFFERENT POINT GROUP", "",
                         "       2) GOTO CENTRALIZER SUBMENU", "", "       M) GOTO MAIN MENU", "",
                         "", " choose 1, 2, or M"});
  return shell::ReadMenuKey(ctx, "12Mm");
}

void RunOption(shell::Context& ctx, tables::Group group, shell::SetKind kind) {
  const shell::ChosenSet chosen = shell::AskForSet(ctx, group, kind, kQuestionTexts);
  shell::ShowCalculatingLine(ctx, CentralizerCalculatingLine(ctx, group, chosen));
  const core::ComputedSet centralizer = core::ComputeCentralizer(ctx.tables, group, chosen.elements);
  shell::DeliverReport(ctx, CentralizerReportForm(ctx, group, chosen, centralizer.identification()),
                core::ListedElements(ctx.tables, group, centralizer.identification()));
}

}  // namespace

void Centralizers(shell::Context& ctx) {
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
        RunOption(ctx, group, static_cast<shell::SetKind>(key - '0'));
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

}  // namespace ico::features::centralizers
