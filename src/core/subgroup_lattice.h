#pragma once

#include <utility>
#include <vector>

#include "core/point_group_type.h"
#include "tables/group_tables.h"

namespace ico::core {

/// One subgroup in a lattice: a subgroup-table entry, or entry 0 for the whole group.
struct LatticeNode {
  int entry = 0;
  int order = 0;
  PointGroupType type = PointGroupType::kC1;
};

/// An inclusion drawn in a lattice: `lower` is a maximal subgroup of `upper`.
struct LatticeEdge {
  int lower = 0;
  int upper = 0;
  friend bool operator==(const LatticeEdge&, const LatticeEdge&) = default;
  friend auto operator<=>(const LatticeEdge&, const LatticeEdge&) = default;
};

/// The subgroup lattice of a group: every entry of the group and the group itself, joined by
/// its covering inclusions (H below K with no entry strictly between).
struct SubgroupLattice {
  tables::Group group = tables::Group::kI;
  std::vector<LatticeNode> nodes;  // entry 0 first, then the entries in table order
  std::vector<LatticeEdge> edges;  // entry numbers, in increasing (lower, upper)
};

/// The lattice of `group` from the entries' element lists.
SubgroupLattice BuildSubgroupLattice(const tables::GroupTables& tables, tables::Group group);

/// One class of conjugate entries (the whole group is a class of its own).
struct SubgroupClass {
  int number = 0;  // 1.. in increasing order, then by smallest entry
  int order = 0;
  PointGroupType type = PointGroupType::kC1;
  std::vector<int> entries;  // increasing; the whole group's class is {0}
};

/// The lattice at the level of conjugacy classes: class A lies below class B when some entry of
/// A is a maximal subgroup of some entry of B. Edges are class numbers.
struct ClassLattice {
  tables::Group group = tables::Group::kI;
  std::vector<SubgroupClass> classes;  // class n at index n - 1
  std::vector<LatticeEdge> edges;      // class numbers, in increasing (lower, upper)
};

/// The class-level lattice of `lattice`, the classes found by the conjugate computation.
ClassLattice BuildClassLattice(const tables::GroupTables& tables, const SubgroupLattice& lattice);

}  // namespace ico::core
