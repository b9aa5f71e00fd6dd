#pragma once

#include <string>

#include "tables_cli/lattice_picture.h"

namespace ico::tables_cli {

/// Graphviz source of a lattice: one box per node labelled with its lines, the nodes of one
/// order in one row, the largest order on top, an edge from each maximal subgroup up to the
/// subgroup holding it.
std::string LatticeDot(const LatticePicture& picture);

}  // namespace ico::tables_cli
