#pragma once

#include "features/multiplication/step.h"
#include "shell/context.h"

namespace ico::features::multiplication {

/// The MULTIPLICATION TABLE MENU SCREEN: leads to the printout of either table or back to the
/// multiplication menu.
Step ShowTableMenu(shell::Context& ctx);

/// The layout screen, the readiness screen and, unless "M" is pressed there, the printout of
/// the table of group 1 or 2 block by block; always leads back to the multiplication menu.
Step TablePrintout(shell::Context& ctx, tables::Group group);

}  // namespace ico::features::multiplication
