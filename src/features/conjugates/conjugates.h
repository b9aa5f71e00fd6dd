#pragma once

#include "shell/context.h"

namespace ico::features::conjugates {

/// The feature behind its main-menu key; returns when the student goes to the main menu.
void ConjugateSubgroups(shell::Context& ctx);

}  // namespace ico::features::conjugates
