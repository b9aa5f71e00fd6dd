#include "features/subgroups/name_listings.h"

#include "features/subgroups/subgroup_list_printer.h"
#include "platform/printer.h"
#include "shell/dialogs.h"
#include "shell/output_habits.h"

namespace ico::features::subgroups {

AfterList ListNamesOfOneGroup(shell::Context& ctx) {
  const tables::Group group = shell::ChoosePointGroup(
      ctx, {.heading = {"      CHOOSE WHICH OF THE ICOSAHEDRAL POINT GROUPS WHOSE SUBGROUPS",
                        "                          YOU WISH TO LIST"}});
  if (shell::ChooseOutputDevice(ctx) == shell::Device::kScreen) return SubgroupListScreen(ctx, group);
  platform::PrinterSetupCondensed(ctx.printer);
  SubgroupListPrinter(ctx, group);
  ctx.printer.FormFeed();
  return AfterList::kGoOn;
}

AfterList ListNamesOfBothGroups(shell::Context& ctx) {
  if (shell::ChooseOutputDevice(ctx) == shell::Device::kScreen) {
    for (const tables::Group group : tables::kGroups) {
      if (SubgroupListScreen(ctx, group) == AfterList::kMainMenu) return AfterList::kMainMenu;
      if (shell::PollKey(ctx)) return AfterList::kMainMenu;
    }
    ctx.screen().Clear();
    return AfterList::kGoOn;
  }
  ctx.screen().Clear();
  ctx.console.Present();
  platform::PrinterSetupCondensed(ctx.printer);
  for (const tables::Group group : tables::kGroups) {
    SubgroupListPrinter(ctx, group);
    // A key typed while this block printed ends the printout without a form feed.
    if (shell::PollKey(ctx)) return AfterList::kMainMenu;
  }
  ctx.printer.FormFeed();
  return AfterList::kGoOn;
}

}  // namespace ico::features::subgroups
