#pragma once

#include "features/subgroups/listings.h"
#include "shell/context.h"

namespace ico::features::subgroups {

/// Chooses a point group and an output device, then lists the group's subgroup names.
shell::ListingEnd ListNamesOfOneGroup(shell::Context& ctx);

/// Chooses an output device, then lists the subgroup names of both point groups; a key
/// typed during the listing, or "M" at the end of a screen list, asks for the main menu.
shell::ListingEnd ListNamesOfBothGroups(shell::Context& ctx);

}  // namespace ico::features::subgroups
