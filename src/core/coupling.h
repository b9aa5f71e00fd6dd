#pragma once

#include <string>
#include <vector>

#include "core/irrep_matrices.h"
#include "core/quadratic_number.h"

namespace ico::core {

/// Coefficients C[i][j][k]: the part of the product basis vector (i of X) ⊗ (j of Y) in
/// basis vector k of Z.
using CouplingCoefficients = std::vector<std::vector<std::vector<QuadraticNumber>>>;

/// One occurrence of an irreducible representation Z in X ⊗ Y: the matrix C (rows the product
/// basis, columns Z's basis) with (Dˣ(g) ⊗ Dʸ(g)) C = C Dᶻ(g) for every element g, scaled so
/// that its first nonzero coefficient, in [i][j][k] order, is 1.
struct CouplingBlock {
  std::string irrep;   // Z's Mulliken key
  int occurrence = 1;  // 1, 2, ... among the blocks of Z
  /// +1 when C[j][i][k] = C[i][j][k], -1 when it is -C[i][j][k]; 0 when X and Y differ.
  int exchange = 0;
  CouplingCoefficients coefficients;
  /// λ with Cᵀ N C = λ Nᶻ, N the product's inner product (the norms of X times those of Y)
  /// and Nᶻ Z's: C/√λ keeps lengths.
  QuadraticNumber squared_norm;
};

/// Every block of X ⊗ Y, Z in the order of `irreps` (the group's, as IrreducibleMatrices gives
/// them); when X = Y the symmetric blocks of a Z come before the antisymmetric ones. Each is a
/// group average Σ_g (Dˣ ⊗ Dʸ)(g) E Dᶻ(g)⁻¹ of a unit E, which is an intertwiner; where Z
/// occurs more than once in one part (the whole product, or with X = Y its symmetric or its
/// antisymmetric part) the first block is the average with the fewest nonzero coefficients,
/// the earliest unit on a tie, and each later one the first average, in unit order, that the
/// blocks before it do not span, made orthogonal to them. All blocks are orthogonal.
std::vector<CouplingBlock> CouplingBlocks(const IrrepMatrices& x, const IrrepMatrices& y,
                                          const std::vector<IrrepMatrices>& irreps);

}  // namespace ico::core
