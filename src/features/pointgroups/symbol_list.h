#pragma once

#include "shell/context.h"

namespace ico::features::pointgroups {

/// The table of both point groups in both notations, whatever the current notation, on a
/// cleared screen; the caller writes the line that follows it.
void SymbolListScreen(shell::Context& ctx);

/// PrinterSetupNormal, a title, the same table as on the screen, and a form feed.
void SymbolListPrinter(shell::Context& ctx);

}  // namespace ico::features::pointgroups
