/*
 * Lists the subgroup names of one chosen point group or of both, on the screen or the printer. The
 * layout comes from SubgroupListScreen and SubgroupListPrinter; the code here picks group and
 * device, frames the printout and turns early stops into kMainMenu.
 */
#include "features/subgroups/name_listings.h"

#include "features/subgroups/listings.h"
#include "platform/printer.h"
#include "shell/delivery.h"
#include "shell/dialogs.h"
#include "shell/output_habits.h"

namespace ico::features::subgroups {

shell::ListingEnd ListNamesOfOneGroup(shell::Context& ctx) {
  const tables::Group group = shell::ChoosePointGroup(
      ctx, {.heading = {"      CHOOSE WHICH OF THE ICOSAHEDRAL POINT GROUPS WHOSE SUBGROUPS",
                        "                          YOU WISH TO LIST"}});
  if (shell::ChooseOutputDevice(ctx) == shell::Device::kScreen)
    return SubgroupListScreen(ctx, group);
  // SubgroupListPrinter sends neither set-up nor form feed, so both are sent here, around the
  // block.
  platform::PrinterSetupCondensed(ctx.printer);
  SubgroupListPrinter(ctx, group);
  ctx.printer.FormFeed();
  return shell::ListingEnd::kGoOn;
}

shell::ListingEnd ListNamesOfBothGroups(shell::Context& ctx) {
  if (shell::ChooseOutputDevice(ctx) == shell::Device::kScreen) {
    for (const tables::Group group : tables::kGroups) {
      if (SubgroupListScreen(ctx, group) == shell::ListingEnd::kMainMenu)
        return shell::ListingEnd::kMainMenu;
      // The list has already read its own closing key; a further key waiting here, whichever it
      // is, also ends the listing.
      if (shell::PollKey(ctx)) return shell::ListingEnd::kMainMenu;
    }
    ctx.screen().Clear();
    return shell::ListingEnd::kGoOn;
  }
  // Set from inside the lambda, whose return value cannot carry the early stop.
  shell::ListingEnd end = shell::ListingEnd::kGoOn;
  shell::Print(ctx, {}, [&](platform::Printer&) {
    for (const tables::Group group : tables::kGroups) {
      SubgroupListPrinter(ctx, group);
      // A key typed while this block printed ends the printout; its page is ended all the
      // same, so the next printout starts on a fresh sheet.
      if (shell::PollKey(ctx)) {
        end = shell::ListingEnd::kMainMenu;
        return;
      }
    }
  });
  return end;
}

}  // namespace ico::features::subgroups
