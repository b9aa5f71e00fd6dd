#pragma once

#include <vector>

#include "tables/group_tables.h"

namespace ico::features::normalizers {

/// IsNormalSubgroup: true when every element of point group `group` conjugates subgroup
/// `entry` onto itself.
bool IsNormalSubgroup(const tables::GroupTables& tables, int group, int entry);

/// The normality flag of every subgroup of point group `group`, position j - 1 for the j-th.
std::vector<bool> NormalityFlags(const tables::GroupTables& tables, int group);

}  // namespace ico::features::normalizers
