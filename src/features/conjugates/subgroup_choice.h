#pragma once

#include "shell/context.h"

namespace ico::features::conjugates {

/// The numbered list of the subgroups of point group `group`, paging at row 21; returns the
/// entry the student types.
tables::SubgroupEntry ChooseSubgroupToConjugate(shell::Context& ctx, tables::Group group);

}  // namespace ico::features::conjugates
