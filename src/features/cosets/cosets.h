#pragma once

#include "shell/context.h"

namespace ico::features::cosets {

/// The feature behind its main-menu key; returns when the student goes to the main menu.
void CosetDecompositions(shell::Context& ctx);

}  // namespace ico::features::cosets
