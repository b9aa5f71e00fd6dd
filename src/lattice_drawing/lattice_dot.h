#pragma once

#include <string>

#include "lattice_drawing/lattice_picture.h"

namespace ico::lattice_drawing {

/// Graphviz source of a lattice: one box per node labelled with its lines, the nodes of one
/// order in one row, the largest order on top, an edge from each maximal subgroup up to the
/// subgroup holding it.
std::string LatticeDot(const LatticePicture& picture);

}  // namespace ico::lattice_drawing
