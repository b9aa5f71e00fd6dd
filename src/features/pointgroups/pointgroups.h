#pragma once

#include "shell/context.h"

namespace ico::features::pointgroups {

/// The feature behind its main-menu key; returns when the student goes to the main menu.
void PointGroupMenu(shell::Context& ctx);

}  // namespace ico::features::pointgroups
