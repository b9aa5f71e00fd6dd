#pragma once

#include "shell/context.h"

namespace ico::features::multiplication {

/// The feature behind its main-menu key; returns when the student goes to the main menu.
void MultiplicationMenu(shell::Context& ctx);

}  // namespace ico::features::multiplication
