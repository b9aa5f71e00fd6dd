#pragma once

#include "platform/output.h"
#include "shell/context.h"

namespace ico::features::pointgroups {

/// The heading line of an element list, the same on the screen and the printer:
/// " ELEMENTS OF THE POINT GROUP NUMBER ", g, " THE POINT GROUP ", the name of g.
void WriteElementHeading(platform::Output& out, const shell::Context& ctx, tables::Group group);

/// The printed element list of point group `group` without a set-up sequence: heading, rule,
/// the symbols in print zones (nine to a line at width 136), rule, two empty lines.
void ElementListBlock(shell::Context& ctx, tables::Group group);

/// The symbols of the elements of point group `group` on the screen, five to a row, paging at
/// row 21, then "press any key to continue" on its own line; the caller has cleared the
/// screen and waits for the key.
void ElementListScreen(shell::Context& ctx, tables::Group group);

/// The element lists of point groups 1 and 2 on the screen; "M" after group 1 skips group 2.
/// Both ways end at the main menu.
void BothGroupsScreen(shell::Context& ctx);

/// The element lists of both point groups as one printout; a key typed while a group prints
/// stops the printout after that group. Ends with a form feed either way.
void BothGroupsPrinter(shell::Context& ctx);

/// The table of both point groups in both notations, whatever the current notation, on a
/// cleared screen; the caller writes the line that follows it.
void SymbolListScreen(shell::Context& ctx);

/// The same table as on the screen, printed in normal print below a title, on a cleared
/// screen.
void SymbolListPrinter(shell::Context& ctx);

}  // namespace ico::features::pointgroups
