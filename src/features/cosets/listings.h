#pragma once

#include "shell/context.h"
#include "shell/output_habits.h"

namespace ico::features::cosets {

/// The decomposition of `group` by subgroup `entry` on the screen, paged; kMainMenu when the
/// final wait took "M" or "m".
shell::ListingEnd ScreenListing(shell::Context& ctx, tables::Group group,
                                tables::SubgroupEntry entry);

/// The same decomposition on the printer, from the set-up to the form feed; never waits.
void PrinterListing(shell::Context& ctx, tables::Group group, tables::SubgroupEntry entry);

/// Lists the decomposition by every subgroup of `group` in table order. Returns false when a
/// key ended the run early (a waiting key after a listing, or "M" at a screen listing's final
/// wait), true when every subgroup was listed.
bool ListAllSubgroups(shell::Context& ctx, tables::Group group, shell::Device device);

}  // namespace ico::features::cosets
