#pragma once

#include "shell/context.h"

namespace ico::features::pointgroups {

/// PrinterSetupCondensed, then the block of ElementListBlock; the caller sends the form feed.
void ElementListPrinter(shell::Context& ctx, tables::Group group);

/// The printed element list of point group `group` without a set-up sequence: heading, rule,
/// the symbols in print zones (nine to a line at width 136), rule, two empty lines.
void ElementListBlock(shell::Context& ctx, tables::Group group);

}  // namespace ico::features::pointgroups
