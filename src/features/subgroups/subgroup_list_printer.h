#pragma once

#include "shell/context.h"

namespace ico::features::subgroups {

/// The names of the subgroups of point group `group` as a printed block, sent after the
/// caller's set-up; the caller sends the form feed.
void SubgroupListPrinter(shell::Context& ctx, tables::Group group);

}  // namespace ico::features::subgroups
