#pragma once

#include "shell/context.h"

namespace ico::features::pointgroups {

/// The symbols of the elements of point group `group` on the screen, five to a row, paging at
/// row 21; the caller has cleared the screen and writes what follows the closing rule.
void ElementListScreen(shell::Context& ctx, tables::Group group);

}  // namespace ico::features::pointgroups
