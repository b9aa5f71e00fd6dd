#pragma once

#include "shell/context.h"

namespace ico::features::normalizers {

/// The normal and non-normal subgroups of point group `group`: asks screen or printer, tests
/// every subgroup afresh and lists them in two columns. The caller shows its closing menu next.
void ListNormalSubgroups(shell::Context& ctx, tables::Group group);

}  // namespace ico::features::normalizers
