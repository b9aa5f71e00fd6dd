#pragma once

#include <vector>

#include "tables/group_tables.h"

namespace ico::features::conjugates {

/// The work tables of one conjugate-subgroup computation; row c of each belongs to conjugate c
/// (index 0 is conjugate 1, the chosen subgroup itself).
struct ConjugateWork {
  /// ConjugateTable: the distinct conjugates g H g^-1 in the order found, each in the order of
  /// H's stored element list, taken for the smallest g that produces it.
  std::vector<std::vector<tables::Element>> conjugate_table;
  /// ConjugatorTable: the elements g producing each conjugate, in increasing element number.
  std::vector<std::vector<tables::Element>> conjugator_table;
  /// ConjugateNames: the subgroup entry that names each conjugate, 0 when none matched.
  std::vector<int> conjugate_names;
};

/// The conjugates of subgroup entry `entry` in point group `group` (1 or 2) under every
/// element of the group, with their conjugating elements and names.
ConjugateWork ComputeConjugates(const tables::GroupTables& tables, int group, int entry);

}  // namespace ico::features::conjugates
