#pragma once

#include "shell/context.h"

namespace ico::features::pointgroups {

/// The element lists of point groups 1 and 2 on the screen; "M" after group 1 skips group 2.
/// Both ways end at the main menu.
void BothGroupsScreen(shell::Context& ctx);

/// The element lists of both point groups as one printout; a key typed while a group prints
/// stops the printout after that group. Ends with a form feed either way.
void BothGroupsPrinter(shell::Context& ctx);

}  // namespace ico::features::pointgroups
