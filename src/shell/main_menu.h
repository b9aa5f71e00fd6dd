#pragma once

#include "shell/context.h"
#include "shell/run.h"

namespace ico::shell {

/// MainMenu with its dispatch, from the first drawing until option 0 has been chosen.
/// Option 9 is ToggleNotation.
void MainMenu(Context& ctx, const FeatureTable& features);

}  // namespace ico::shell
