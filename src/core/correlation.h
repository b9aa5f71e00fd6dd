#pragma once

#include <vector>

#include "core/character_table.h"
#include "core/operations.h"
#include "core/reduction.h"
#include "tables/element.h"

namespace ico::core {

/// The descent in symmetry from I or Ih to one of its subgroup entries.
struct Correlation {
  int entry = 0;
  /// The subgroup's own table, its classes listing their elements.
  CharacterTable subgroup;
  /// For each irreducible representation of the group, in its table's order, its restriction
  /// to the subgroup decomposed in the subgroup's irreps.
  std::vector<Decomposition> restrictions;
  /// The entries conjugate to this one in the group (itself included), in increasing order;
  /// they all give the same correlation.
  std::vector<int> conjugate_entries;
};

/// The restriction of a group character to the subgroup's classes.
Character Restrict(const CharacterTable& group_table, const CharacterTable& subgroup,
                   const Character& character);

/// The correlation table of subgroup entry `entry` (1..SubgroupCount of `group`, or 0 for the
/// whole group, each representation going to itself) under the
/// group whose table is `group_table`.
Correlation Correlate(const Operations& ops, tables::Group group, const CharacterTable& group_table,
                      int entry);

}  // namespace ico::core
