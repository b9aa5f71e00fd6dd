#pragma once

#include "features/vectorrep/element_entry.h"
#include "shell/context.h"

namespace ico::features::vectorrep {

/// One element per screen, from element 1; returns after "M" or after element 120.
void ScreenListing(shell::Context& ctx, const RepresentationData& data);

/// All 120 elements to the printer, two to a page, with the width in force; returns when done
/// or when "M" is found in the keyboard buffer after an element.
void PrinterListing(shell::Context& ctx, const RepresentationData& data);

}  // namespace ico::features::vectorrep
