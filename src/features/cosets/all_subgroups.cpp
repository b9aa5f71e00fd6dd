#include "features/cosets/all_subgroups.h"

#include "features/cosets/listings.h"
#include "shell/output_habits.h"

namespace ico::features::cosets {

bool ListAllSubgroups(shell::Context& ctx, tables::Group group, Device device) {
  for (int j = 1; j <= ctx.tables.SubgroupCount(group); ++j) {
    const int entry = ctx.tables.GroupSubgroup(group, j);
    if (device == Device::kScreen) {
      if (ScreenListing(ctx, group, entry) == ListingEnd::kMainMenu) return false;
    } else {
      PrinterListing(ctx, group, entry);
    }
    // A key typed during the listing stops the run here, after the current subgroup.
    if (shell::PollKey(ctx)) return false;
  }
  return true;
}

}  // namespace ico::features::cosets
