#pragma once

#include "shell/context.h"

namespace ico::features::cosets {

enum class Device { kScreen, kPrinter };

/// Lists the decomposition by every subgroup of `group` in table order. Returns false when a
/// key ended the run early (a waiting key after a listing, or "M" at a screen listing's final
/// wait), true when every subgroup was listed.
bool ListAllSubgroups(shell::Context& ctx, tables::Group group, Device device);

}  // namespace ico::features::cosets
