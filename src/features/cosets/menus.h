#pragma once

#include "shell/context.h"

namespace ico::features::cosets {

/// The point-group choice of this feature; returns 1 or 2.
tables::Group ChooseGroup(shell::Context& ctx);

/// One subgroup of `group` or all of them: returns '1', '2', 'M' or 'm'.
char ChooseOneOrAll(shell::Context& ctx, tables::Group group);

/// The subgroup list of `group`; returns the chosen table entry.
int ChooseEntry(shell::Context& ctx, tables::Group group);

/// Screen or printer: returns '1', '2', 'M' or 'm'.
char ChooseScreenOrPrinter(shell::Context& ctx);

/// The closing menu after one subgroup: returns '1' (another subgroup), '2' (another point
/// group), 'M' or 'm'.
char ClosingMenuAfterOne(shell::Context& ctx, tables::Group group);

/// The closing menu after all subgroups: returns '1' (another point group), 'M' or 'm'.
char ClosingMenuAfterAll(shell::Context& ctx);

}  // namespace ico::features::cosets
