#pragma once

#include "shell/context.h"

namespace ico::features::cosets {

/// How a screen listing was left at its final wait.
enum class ListingEnd { kContinue, kMainMenu };

/// The decomposition of `group` by subgroup `entry` on the screen, paged; kMainMenu when the
/// final wait took "M" or "m".
ListingEnd ScreenListing(shell::Context& ctx, tables::Group group, int entry);

/// The same decomposition on the printer, from the set-up to the form feed; never waits.
void PrinterListing(shell::Context& ctx, tables::Group group, int entry);

}  // namespace ico::features::cosets
