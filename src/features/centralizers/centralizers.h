#pragma once

#include "shell/context.h"

namespace ico::features::centralizers {

/// The feature behind its main-menu key; returns when the student goes to the main menu.
void Centralizers(shell::Context& ctx);

}  // namespace ico::features::centralizers
