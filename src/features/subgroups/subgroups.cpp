/*
 * Runs the subgroup menu as a state machine. Each Step is a menu or a listing; Run carries out one
 * step and returns the next, and SubgroupMenu repeats this until kMainMenu comes back. A listing
 * that finishes leads to its closing menu, which offers to go back to the subgroup menu or the
 * main menu and, except after the names of both groups, to run the listing again. No state is kept
 * here between steps apart from the step itself.
 */
#include "features/subgroups/subgroups.h"

#include "features/subgroups/element_listings.h"
#include "features/subgroups/name_listings.h"
#include "shell/dialogs.h"

namespace ico::features::subgroups {

namespace {

// Each listing step is paired with a Closing step, the menu shown after it. kMainMenu is the end
// state: it has no screen here and stops the loop.
enum class Step {
  kMenu,
  kNamesOfOneGroup,
  kNamesOfOneGroupClosing,
  kNamesOfBothGroups,
  kNamesOfBothGroupsClosing,
  kElementsOfOneSubgroup,
  kElementsOfOneSubgroupClosing,
  kElementsOfAllSubgroups,
  kElementsOfAllSubgroupsClosing,
  kMainMenu,
};

Step Menu(shell::Context& ctx) {
  // clang-format off
  shell::WriteMenu(ctx, {
      "",
      "                           SUBGROUP MENU",
      "",
      "",
      "                   1) LIST THE SUBGROUPS OF ONE OF THE",
      "                      ICOSAHEDRAL POINT GROUPS",
      "",
      "                   2) LIST THE SUBGROUPS OF ALL THE",
      "                      ICOSAHEDRAL POINT GROUPS",
      "",
      "                   3) LIST THE ELEMENTS OF A SPECIFIC SUBGROUP OF",
      "                      ONE OF THE ICOSAHEDRAL POINT GROUPS",
      "",
      "                   4) LIST THE ELEMENTS OF ALL SUBGROUPS OF ONE",
      "                      OF THE ICOSAHEDRAL POINT GROUPS",
      "",
      "",
      "",
      " choose 1, 2, 3, or 4",
  });
  // clang-format on
  switch (shell::ReadMenuKey(ctx, "Mm1234")) {
    case '1': return Step::kNamesOfOneGroup;
    case '2': return Step::kNamesOfBothGroups;
    case '3': return Step::kElementsOfOneSubgroup;
    case '4': return Step::kElementsOfAllSubgroups;
    // M and m, the other keys in the accepted set, both land here.
    default: return Step::kMainMenu;
  }
}

// Lets an early stop skip the closing menu: kMainMenu from the listing wins, while kGoOn leads to
// `closing`.
Step Then(shell::ListingEnd after, Step closing) {
  return after == shell::ListingEnd::kMainMenu ? Step::kMainMenu : closing;
}

Step NamesOfOneGroupClosing(shell::Context& ctx) {
  // clang-format off
  shell::WriteMenu(ctx, {
      "",
      "                   1) CHOOSE ANOTHER POINT GROUP",
      "",
      "                   2) GOTO SUBGROUP MENU",
      "",
      "                   M) RETURN TO MAIN MENU",
      "",
      "press 1, 2, or M",
  });
  // clang-format on
  switch (shell::ReadMenuKey(ctx, "Mm12")) {
    case '1': return Step::kNamesOfOneGroup;
    case '2': return Step::kMenu;
    default: return Step::kMainMenu;
  }
}

Step NamesOfBothGroupsClosing(shell::Context& ctx) {
  // clang-format off
  shell::WriteMenu(
      ctx, {
          "",
          "",
          "                 1) GOTO SUBGROUP MENU",
          "",
          "                          OR",
          "",
          "                 M) GOTO MAIN MENU",
          "",
          "",
          "",
          "press 1 or M",
      });
  // clang-format on
  return shell::ReadMenuKey(ctx, "Mm1") == '1' ? Step::kMenu : Step::kMainMenu;
}

// Serves both element listings. `another` is the text shown for key 1 and `again` the step that
// key leads to, so the two arguments have to describe the same listing.
Step ElementsClosing(shell::Context& ctx, const char* another, Step again) {
  // clang-format off
  shell::WriteMenu(ctx,
                   {
                       "",
                       "",
                       another,
                       "",
                       "                         2) GOTO SUBGROUP MENU",
                       "",
                       "                         M) GOTO MAIN MENU",
                       "",
                       "",
                       "",
                       "choose 1, 2, or M",
                   });
  // clang-format on
  switch (shell::ReadMenuKey(ctx, "12Mm")) {
    case '1': return again;
    case '2': return Step::kMenu;
    default: return Step::kMainMenu;
  }
}

// Returns the step to take next and never loops itself, so going from menu to listing and back
// does not deepen the call stack.
Step Run(shell::Context& ctx, Step step) {
  switch (step) {
    case Step::kMenu: return Menu(ctx);
    case Step::kNamesOfOneGroup:
      return Then(ListNamesOfOneGroup(ctx), Step::kNamesOfOneGroupClosing);
    case Step::kNamesOfOneGroupClosing: return NamesOfOneGroupClosing(ctx);
    case Step::kNamesOfBothGroups:
      return Then(ListNamesOfBothGroups(ctx), Step::kNamesOfBothGroupsClosing);
    case Step::kNamesOfBothGroupsClosing: return NamesOfBothGroupsClosing(ctx);
    case Step::kElementsOfOneSubgroup:
      // Returns no ListingEnd, so its closing menu follows whichever key ended the listing.
      ListElementsOfOneSubgroup(ctx);
      return Step::kElementsOfOneSubgroupClosing;
    case Step::kElementsOfOneSubgroupClosing:
      return ElementsClosing(ctx, "                         1) CHOOSE ANOTHER SUBGROUP",
                             Step::kElementsOfOneSubgroup);
    case Step::kElementsOfAllSubgroups:
      return Then(ListElementsOfAllSubgroups(ctx), Step::kElementsOfAllSubgroupsClosing);
    case Step::kElementsOfAllSubgroupsClosing:
      return ElementsClosing(ctx, "                         1) CHOOSE ANOTHER POINTGROUP",
                             Step::kElementsOfAllSubgroups);
    // SubgroupMenu stops before running this step; the case keeps the switch complete, and the
    // return below gives the same end state.
    case Step::kMainMenu: break;
  }
  return Step::kMainMenu;
}

}  // namespace

void SubgroupMenu(shell::Context& ctx) {
  // Starting at the menu, key 1 gives kNamesOfOneGroup, a finished listing gives
  // kNamesOfOneGroupClosing, and key 2 there gives kMenu again.
  Step step = Step::kMenu;
  while (step != Step::kMainMenu) step = Run(ctx, step);
}

}  // namespace ico::features::subgroups
