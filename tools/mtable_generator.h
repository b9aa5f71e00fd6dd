#pragma once

#include <array>
#include <string>

namespace ico::tools {

using Matrix = std::array<std::array<double, 3>, 3>;
/// Entry [a - 1][b - 1] is the element number of a times b.
using ProductTable = std::array<std::array<int, 60>, 60>;

/// The rotation matrices of elements 1-60: element 12q + r is G^q x B(r), with G the five-fold
/// rotation about the axis through vertices 1 and 12 and B(1)..B(12) the rotations of the
/// tetrahedral subgroup.
std::array<Matrix, 60> RotationMatrices();

/// a times b is the element whose matrix is M(a) x M(b). Throws std::logic_error when a
/// product matches no matrix, or more than one, within the rounding of double precision.
ProductTable ComputeProductTable(const std::array<Matrix, 60>& matrices);

/// The data file text: 60 lines, row a holding a times 1..60, comma separated.
std::string FormatProductTable(const ProductTable& table);

}  // namespace ico::tools
