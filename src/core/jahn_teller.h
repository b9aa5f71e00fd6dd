#pragma once

#include <vector>

#include "core/character_table.h"
#include "core/operations.h"
#include "core/point_group_type.h"
#include "core/reduction.h"
#include "tables/group_tables.h"

namespace ico::core {

/// The vibrations that couple to an electronic term: its symmetric square less the totally
/// symmetric representation, which only shifts the term. A term of dimension 1 has none.
Decomposition JahnTellerActive(const Operations& ops, const CharacterTable& table, int term);

/// One class of conjugate subgroup entries, entry 0 being the whole group.
struct EntryClass {
  PointGroupType type = PointGroupType::kC1;
  int order = 1;
  std::vector<int> entries;  // increasing
};

/// Where a distortion along a representation can take the group: to the subgroup on which the
/// representation is the identity (its kernel, a normal subgroup), and to the largest subgroups
/// that leave some displacement of the representation unchanged (its epikernels: the entries
/// whose restriction contains their totally symmetric representation, with no larger entry
/// doing so).
struct DistortionSubgroups {
  EntryClass kernel;
  std::vector<EntryClass> epikernels;  // larger orders first, then by lowest entry
};

/// The kernel and the epikernels of representation `irrep` of `group`'s table.
DistortionSubgroups DistortionSubgroupsOf(const tables::GroupTables& tables, tables::Group group,
                                          const CharacterTable& table, int irrep);

}  // namespace ico::core
