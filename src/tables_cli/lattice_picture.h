#pragma once

#include <string>
#include <vector>

#include "core/subgroup_lattice.h"
#include "tables/group_tables.h"

namespace ico::tables_cli {

/// One node of a lattice drawing: the subgroup (entry or class) number, the order that sets its
/// row, the lines written in its box, and a longer description for a tooltip.
struct PictureNode {
  int id = 0;
  int order = 0;
  std::vector<std::string> label;
  std::string description;
};

/// A lattice as either writer draws it: nodes in rows by order, edges as node ids (lower, upper).
struct LatticePicture {
  std::string title;
  std::vector<PictureNode> nodes;
  std::vector<core::LatticeEdge> edges;
};

/// The entry-level lattice: each node shows its entry number and type (the whole group its
/// name), and describes itself by its name in `notation`.
LatticePicture EntryPicture(const tables::GroupTables& tables, const core::SubgroupLattice& lattice,
                            tables::Notation notation);

/// The class-level lattice: each node shows its type and its number of entries, and lists
/// its entries.
LatticePicture ClassPicture(const tables::GroupTables& tables, const core::ClassLattice& lattice,
                            tables::Notation notation);

}  // namespace ico::tables_cli
