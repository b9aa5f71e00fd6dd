#pragma once

#include "platform/output.h"
#include "shell/context.h"
#include "shell/output_habits.h"

namespace ico::features::subgroups {

/// The names of the subgroups of point group `group` on a cleared screen in print zones,
/// paging at row 21, then "press any key to continue"; "M" or "m" there asks for the main menu.
shell::ListingEnd SubgroupListScreen(shell::Context& ctx, tables::Group group);

/// "THE ELEMENTS OF THE SUBGROUP ", the name of `entry`, " OF ", the name of `group`.
void WriteSubgroupHeading(platform::Output& out, const shell::Context& ctx, tables::Group group,
                          tables::SubgroupEntry entry);

/// A rule, the element symbols of `entry` in stored order, each followed by a zone advance,
/// and the rule again; the closing rule does not fit behind a symbol, so the fit test starts
/// it on a line of its own.
void WriteSubgroupElements(platform::Output& out, const shell::Context& ctx,
                           tables::SubgroupEntry entry, int rule_length);

/// The names of the subgroups of point group `group` as a printed block, sent after the
/// caller's set-up; the caller sends the form feed.
void SubgroupListPrinter(shell::Context& ctx, tables::Group group);

}  // namespace ico::features::subgroups
