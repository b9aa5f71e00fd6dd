#pragma once

#include "features/multiplication/step.h"
#include "platform/printer.h"
#include "shell/context.h"
#include "tables/group_tables.h"

namespace ico::features::multiplication {

/// The readiness screen, then the printout of the numbering scheme unless "M" is pressed;
/// always leads back to the multiplication menu.
Step NumberingSchemePrintout(shell::Context& ctx);

/// The numbering scheme itself: its set-up and three pages of 20 entries each, every entry
/// setting element k beside element 60 + k in both notations.
void PrintNumberingScheme(platform::Printer& printer, const tables::GroupTables& tables);

}  // namespace ico::features::multiplication
