/*
 * Runs the coset feature as a state machine: a step asks a question or makes a listing, then sets
 * the next step. The path splits after the point group, one branch for a single subgroup and one
 * for all of them, each with its own device question and closing menu. Group and entry outlive the
 * steps, so later steps reuse the last choice.
 */
#include "features/cosets/cosets.h"

#include "features/cosets/listings.h"
#include "features/cosets/menus.h"

namespace ico::features::cosets {

namespace {

enum class Step {
  kPointGroup,
  kOneOrAll,
  kSubgroup,
  kOneDevice,
  kClosingAfterOne,
  kAllDevice,
  kClosingAfterAll,
  kMainMenu,
};

// Turns a menu answer into the next step for all three menus. Another subgroup goes straight to
// the subgroup list, past the one-or-all question, while another point group starts from the top.
Step After(MenuChoice choice) {
  switch (choice) {
    case MenuChoice::kOneSubgroup: return Step::kSubgroup;
    case MenuChoice::kAllSubgroups: return Step::kAllDevice;
    case MenuChoice::kAnotherSubgroup: return Step::kSubgroup;
    case MenuChoice::kAnotherPointGroup: return Step::kPointGroup;
    case MenuChoice::kMainMenu: break;
  }
  return Step::kMainMenu;
}

}  // namespace

void CosetDecompositions(shell::Context& ctx) {
  tables::Group group = tables::Group::kI;
  // Only a placeholder: a listing of one subgroup is reached only through kSubgroup, which sets
  // the entry.
  tables::SubgroupEntry entry = 1;
  Step step = Step::kPointGroup;
  while (step != Step::kMainMenu) {
    switch (step) {
      case Step::kPointGroup:
        group = ChooseGroup(ctx);
        step = Step::kOneOrAll;
        break;
      case Step::kOneOrAll: step = After(ChooseOneOrAll(ctx, group)); break;
      case Step::kSubgroup:
        entry = ChooseEntry(ctx, group);
        step = Step::kOneDevice;
        break;
      case Step::kOneDevice: {
        const std::optional<shell::Device> device = ChooseScreenOrPrinter(ctx);
        // An empty result means that no device was chosen, and the feature ends without a listing.
        if (!device) {
          step = Step::kMainMenu;
        } else if (*device == shell::Device::kScreen) {
          step = ScreenListing(ctx, group, entry) == shell::ListingEnd::kMainMenu
                     ? Step::kMainMenu
                     : Step::kClosingAfterOne;
        } else {
          PrinterListing(ctx, group, entry);
          step = Step::kClosingAfterOne;
        }
        break;
      }
      case Step::kClosingAfterOne: step = After(ClosingMenuAfterOne(ctx, group)); break;
      case Step::kAllDevice: {
        const std::optional<shell::Device> device = ChooseScreenOrPrinter(ctx);
        // The test for a device comes first, so nothing is dereferenced or listed without one. A
        // run cut short by a key returns false and skips the closing menu.
        step = device && ListAllSubgroups(ctx, group, *device) ? Step::kClosingAfterAll
                                                               : Step::kMainMenu;
        break;
      }
      case Step::kClosingAfterAll: step = After(ClosingMenuAfterAll(ctx)); break;
      case Step::kMainMenu: break;
    }
  }
}

}  // namespace ico::features::cosets
