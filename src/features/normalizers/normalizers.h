#pragma once

#include "shell/context.h"

namespace ico::features::normalizers {

/// The feature behind its main-menu key; returns when the student goes to the main menu.
void Normalizers(shell::Context& ctx);

}  // namespace ico::features::normalizers
