#pragma once

#include "shell/context.h"

namespace ico::features::subgroups {

/// The feature behind its main-menu key; returns when the student goes to the main menu.
void SubgroupMenu(shell::Context& ctx);

}  // namespace ico::features::subgroups
