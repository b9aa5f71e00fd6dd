/*
 * Holds the questions of the coset feature. Each function shows one menu or passes its wording and
 * layout to a shared dialog, then returns the answer as a value. None of them decides what happens
 * next or keeps state; the caller turns the answer into its next step.
 */
#include "features/cosets/menus.h"

#include <string>
#include <vector>

#include "shell/dialogs.h"

namespace ico::features::cosets {

tables::Group ChooseGroup(shell::Context& ctx) {
  const shell::PointGroupDialog dialog{
      .heading = {"      CHOOSE WHICH OF THE ICOSAHEDRAL POINT GROUPS YOU WISH TO",
                  "                               CONSIDER:"},
      .empty_line_before_heading = false,
      .prompt = "choose a number 1-2 and press return",
      .empty_line_before_prompt = false,
  };
  return shell::ChoosePointGroup(ctx, dialog);
}

// The group is used only to name it in the two lines. M and m are accepted besides the two numbers
// and give kMainMenu.
MenuChoice ChooseOneOrAll(shell::Context& ctx, tables::Group group) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(2);
  screen.Text("                  1) FOR A SPECIFIC SUBGROUP OF ");
  screen.Text(ctx.GroupName(group));
  screen.Text(" ?");
  screen.LineEnd();
  screen.LineEnd();
  screen.Line("                                OR");
  screen.LineEnd();
  screen.Text("                  2) FOR ALL SUBGROUPS OF ");
  screen.Text(ctx.GroupName(group));
  screen.Text(" ?");
  screen.LineEnd();
  screen.EmptyLines(3);
  screen.Line("   choose 1 or 2");
  switch (shell::ReadMenuKey(ctx, "12Mm")) {
    case '1': return MenuChoice::kOneSubgroup;
    case '2': return MenuChoice::kAllSubgroups;
    default: return MenuChoice::kMainMenu;
  }
}

tables::SubgroupEntry ChooseEntry(shell::Context& ctx, tables::Group group) {
  // The empty first string puts a blank line above the heading text. The group name is copied into
  // a string because the heading is a list of owned strings.
  const std::vector<std::string> heading = {
      "", "    CHOOSE SUBGROUP OF " + std::string(ctx.GroupName(group)) + ":"};
  const shell::NumberedListSettings settings{
      .separator = ") ",
      .fit_check = true,
      .page = {.row_limit = 20, .line_end_first = true, .prompt = " press any key to continue"},
      .prompt_start = "choose a number 1 - ",
  };
  return shell::ChooseSubgroup(ctx, heading, group, settings);
}

// With the main-menu key enabled the answer can be empty, which is why the result is optional;
// callers must test it before reading a device.
std::optional<shell::Device> ChooseScreenOrPrinter(shell::Context& ctx) {
  return shell::ChooseDevice(ctx, {.empty_lines_before = 2, .indent = 23, .main_menu_key = true});
}

// Follows the listing of a single subgroup. Here 1 keeps the point group and 2 replaces it, so the
// group's name is shown only beside the first choice.
MenuChoice ClosingMenuAfterOne(shell::Context& ctx, tables::Group group) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(2);
  screen.Text("                  1) CHOOSE ANOTHER SUBGROUP OF ");
  screen.Text(ctx.GroupName(group));
  screen.LineEnd();
  screen.LineEnd();
  screen.Line("                  2) CHOOSE ANOTHER POINT GROUP");
  screen.LineEnd();
  screen.Line("                  M) RETURN TO MAIN MENU");
  screen.EmptyLines(3);
  screen.Line(" choose 1, 2, or M");
  switch (shell::ReadMenuKey(ctx, "12Mm")) {
    case '1': return MenuChoice::kAnotherSubgroup;
    case '2': return MenuChoice::kAnotherPointGroup;
    default: return MenuChoice::kMainMenu;
  }
}

// Follows a complete run through all subgroups, so no other subgroup is offered. The numbering
// differs from the menu after one subgroup: another point group is 1 here and 2 there, so the keys
// cannot be shared between the two.
MenuChoice ClosingMenuAfterAll(shell::Context& ctx) {
  platform::Screen& screen = ctx.screen();
  screen.Clear();
  screen.EmptyLines(2);
  screen.Line("                  1) CHOOSE ANOTHER POINT GROUP");
  screen.LineEnd();
  screen.Line("                  M) RETURN TO MAIN MENU");
  screen.EmptyLines(3);
  screen.Line(" choose 1 or M");
  // Everything but 1 leads to the main menu, so M and m need no separate test.
  return shell::ReadMenuKey(ctx, "1Mm") == '1' ? MenuChoice::kAnotherPointGroup
                                               : MenuChoice::kMainMenu;
}

}  // namespace ico::features::cosets
