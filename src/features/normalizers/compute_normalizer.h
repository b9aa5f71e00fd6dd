#pragma once

#include <span>

#include "features/centralizers/computed_set.h"
#include "tables/group_tables.h"

namespace ico::features::normalizers {

/// ComputeNormalizer: every element x of point group `group` with x S x^-1 = S for S = `set`,
/// in increasing order, named by IdentifySubgroup.
centralizers::ComputedSet ComputeNormalizer(const tables::GroupTables& tables, int group,
                                            std::span<const tables::Element> set);

}  // namespace ico::features::normalizers
