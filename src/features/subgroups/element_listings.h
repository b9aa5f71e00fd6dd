#pragma once

#include "features/subgroups/listings.h"
#include "shell/context.h"

namespace ico::features::subgroups {

/// Chooses a point group, one of its subgroups and an output device, then lists the
/// subgroup's elements in stored order.
void ListElementsOfOneSubgroup(shell::Context& ctx);

/// Chooses a point group and an output device, then lists the elements of every subgroup of
/// the group; "M" after a screen, or a key typed during the printout, asks for the main menu.
shell::ListingEnd ListElementsOfAllSubgroups(shell::Context& ctx);

}  // namespace ico::features::subgroups
