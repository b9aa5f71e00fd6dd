#pragma once

#include "platform/output.h"
#include "shell/context.h"

namespace ico::features::subgroups {

/// "THE ELEMENTS OF THE SUBGROUP ", the name of subgroup j of `group`, " OF ", the group's name.
void WriteSubgroupHeading(platform::Output& out, const shell::Context& ctx, tables::Group group, int j);

/// A rule, the element symbols of subgroup j of `group` in stored order, each followed by a
/// zone advance, and the rule again; the closing rule does not fit behind a symbol, so the fit
/// test starts it on a line of its own.
void WriteSubgroupElements(platform::Output& out, const shell::Context& ctx, tables::Group group, int j,
                           int rule_length);

}  // namespace ico::features::subgroups
