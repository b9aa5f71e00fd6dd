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

}  // namespace

void CosetDecompositions(shell::Context& ctx) {
  tables::Group group = tables::Group::kI;
  int entry = 1;
  Step step = Step::kPointGroup;
  while (step != Step::kMainMenu) {
    switch (step) {
      case Step::kPointGroup:
        group = ChooseGroup(ctx);
        step = Step::kOneOrAll;
        break;
      case Step::kOneOrAll: {
        const char key = ChooseOneOrAll(ctx, group);
        step = key == '1' ? Step::kSubgroup : key == '2' ? Step::kAllDevice : Step::kMainMenu;
        break;
      }
      case Step::kSubgroup:
        entry = ChooseEntry(ctx, group);
        step = Step::kOneDevice;
        break;
      case Step::kOneDevice: {
        const char key = ChooseScreenOrPrinter(ctx);
        if (key == '1') {
          step = ScreenListing(ctx, group, entry) == shell::ListingEnd::kMainMenu
                     ? Step::kMainMenu
                     : Step::kClosingAfterOne;
        } else if (key == '2') {
          PrinterListing(ctx, group, entry);
          step = Step::kClosingAfterOne;
        } else {
          step = Step::kMainMenu;
        }
        break;
      }
      case Step::kClosingAfterOne: {
        const char key = ClosingMenuAfterOne(ctx, group);
        step = key == '1' ? Step::kSubgroup : key == '2' ? Step::kPointGroup : Step::kMainMenu;
        break;
      }
      case Step::kAllDevice: {
        const char key = ChooseScreenOrPrinter(ctx);
        if (key == '1' || key == '2') {
          const shell::Device device =
              key == '1' ? shell::Device::kScreen : shell::Device::kPrinter;
          step = ListAllSubgroups(ctx, group, device) ? Step::kClosingAfterAll : Step::kMainMenu;
        } else {
          step = Step::kMainMenu;
        }
        break;
      }
      case Step::kClosingAfterAll:
        step = ClosingMenuAfterAll(ctx) == '1' ? Step::kPointGroup : Step::kMainMenu;
        break;
      case Step::kMainMenu: break;
    }
  }
}

}  // namespace ico::features::cosets
