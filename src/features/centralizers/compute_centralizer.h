#pragma once

#include <span>

#include "features/centralizers/computed_set.h"
#include "tables/group_tables.h"

namespace ico::features::centralizers {

/// ComputeCentralizer: every element of point group `group` that commutes with each element of
/// `set`, in increasing order, named by IdentifySubgroup.
ComputedSet ComputeCentralizer(const tables::GroupTables& tables, int group,
                               std::span<const tables::Element> set);

}  // namespace ico::features::centralizers
