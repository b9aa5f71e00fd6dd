/*
 * Runs the point group menu as a small state machine. Each step function shows one screen or does
 * one job and returns the step to go to next; Run maps steps to functions and PointGroupMenu loops
 * until the main menu is due. The step is the loop's only state, so a choice such as the group or
 * the device is used within the function that asks for it or turned into a step of its own. The
 * lists themselves come from the listings functions.
 */
#include "features/pointgroups/pointgroups.h"

#include "features/pointgroups/listings.h"
#include "shell/delivery.h"
#include "shell/dialogs.h"
#include "shell/output_habits.h"

namespace ico::features::pointgroups {

namespace {

// kMainMenu does no work: it ends the loop. A new step needs a case in Run as well, or it would
// fall through to the main menu.
enum class Step {
  kMenu,
  kSymbolDevice,
  kSymbolScreen,
  kSymbolPrinter,
  kElementChoice,
  kOneGroup,
  kClosingMenu,
  kBothGroups,
  kMainMenu,
};

Step Menu(shell::Context& ctx) {
  shell::WriteMenu(ctx, {"                    POINTGROUP MENU", "", "", "",
                         "          1) LIST THE SYMBOLS OF THE ICOSAHEDRAL POINT GROUPS", "",
                         "          2) LIST THE ELEMENTS OF THE ICOSAHEDRAL POINT GROUPS", "", "",
                         "", "choose 1 or 2"});
  // The accepted keys and the cases belong together: "M" and "m" have no case and take the
  // default, and so would a key added just to the string.
  switch (shell::ReadMenuKey(ctx, "12Mm")) {
    case '1': return Step::kSymbolDevice;
    case '2': return Step::kElementChoice;
    default: return Step::kMainMenu;
  }
}

// The symbol list draws its own output choice, which also leads back to the main menu.
Step SymbolDevice(shell::Context& ctx) {
  const std::optional<shell::Device> device =
      shell::ChooseDevice(ctx, {.empty_lines_before = 2,
                                .indent = 17,
                                .empty_lines_before_prompt = 2,
                                .main_menu_key = true});
  // An empty result stands for the main menu key, which main_menu_key allows here; it must be
  // tested before *device is read.
  if (!device) return Step::kMainMenu;
  return *device == shell::Device::kScreen ? Step::kSymbolScreen : Step::kSymbolPrinter;
}

// Shared end of both symbol listings, which leave the closing line and the wait to their caller.
Step AfterSymbolList(shell::Context& ctx) {
  ctx.screen().Line("press M to return to main menu or any other key to return to pointgroup menu");
  return shell::IsMainMenuKey(shell::WaitAnyKey(ctx)) ? Step::kMainMenu : Step::kMenu;
}

Step SymbolScreen(shell::Context& ctx) {
  SymbolListScreen(ctx);
  return AfterSymbolList(ctx);
}

Step SymbolPrinter(shell::Context& ctx) {
  SymbolListPrinter(ctx);
  return AfterSymbolList(ctx);
}

Step ElementChoice(shell::Context& ctx) {
  shell::WriteMenu(ctx, {"", "            1) ELEMENTS OF A SPECIFIC ICOSAHEDRAL POINT GROUP", "",
                         "                                    OR", "",
                         "            2) ELEMENTS OF BOTH ICOSAHEDRAL POINT GROUPS", "", "", "",
                         " choose 1 or 2"});
  switch (shell::ReadMenuKey(ctx, "Mm12")) {
    case '1': return Step::kOneGroup;
    case '2': return Step::kBothGroups;
    default: return Step::kMainMenu;
  }
}

// Also entered from the closing menu, so it asks for group and device afresh each time.
Step OneGroup(shell::Context& ctx) {
  const tables::Group group = shell::ChoosePointGroup(
      ctx, {.heading = {"      CHOOSE WHICH OF THE ICOSAHEDRAL POINT GROUPS WHOSE ELEMENTS",
                        "                          YOU WISH TO LIST"}});
  if (shell::ChooseOutputDevice(ctx) == shell::Device::kScreen) {
    // ElementListScreen neither clears the screen nor waits for the key it prompts for, so both
    // happen here.
    ctx.screen().Clear();
    ElementListScreen(ctx, group);
    shell::WaitAnyKey(ctx);
  } else {
    // The printer parameter stays unnamed because ElementListBlock reaches the printer through
    // ctx.
    shell::Print(ctx, {}, [&](platform::Printer&) { ElementListBlock(ctx, group); });
  }
  return Step::kClosingMenu;
}

Step ClosingMenu(shell::Context& ctx) {
  shell::WriteMenu(ctx, {"", "", "                     1) CHOOSE ANOTHER POINT GROUP", "",
                         "                     2) GOTO POINTGROUP MENU", "",
                         "                     M) GOTO MAIN MENU", "", "", "", "choose 1,2, or M"});
  switch (shell::ReadMenuKey(ctx, "12Mm")) {
    case '1': return Step::kOneGroup;
    case '2': return Step::kMenu;
    default: return Step::kMainMenu;
  }
}

Step BothGroups(shell::Context& ctx) {
  const shell::Device device = shell::ChooseOutputDevice(ctx);
  // Needed for both devices: the screen list starts on a cleared screen, and the printer version
  // writes its progress notices there.
  ctx.screen().Clear();
  if (device == shell::Device::kScreen) {
    BothGroupsScreen(ctx);
  } else {
    BothGroupsPrinter(ctx);
  }
  // Skips the closing menu. BothGroupsScreen has already waited for its last key, so no wait is
  // added here.
  return Step::kMainMenu;
}

// Performs one step and returns its successor. For example, "1" in the menu gives kSymbolDevice,
// choosing the screen gives kSymbolScreen, and a key other than M after the list gives kMenu
// again.
Step Run(shell::Context& ctx, Step step) {
  switch (step) {
    case Step::kMenu: return Menu(ctx);
    case Step::kSymbolDevice: return SymbolDevice(ctx);
    case Step::kSymbolScreen: return SymbolScreen(ctx);
    case Step::kSymbolPrinter: return SymbolPrinter(ctx);
    case Step::kElementChoice: return ElementChoice(ctx);
    case Step::kOneGroup: return OneGroup(ctx);
    case Step::kClosingMenu: return ClosingMenu(ctx);
    case Step::kBothGroups: return BothGroups(ctx);
    case Step::kMainMenu: break;
  }
  // Reached for kMainMenu, which the loop below never passes in, and for a value without a case.
  return Step::kMainMenu;
}

}  // namespace

void PointGroupMenu(shell::Context& ctx) {
  // Each visit starts at the menu; nothing is remembered from an earlier one.
  Step step = Step::kMenu;
  while (step != Step::kMainMenu) step = Run(ctx, step);
}

}  // namespace ico::features::pointgroups
