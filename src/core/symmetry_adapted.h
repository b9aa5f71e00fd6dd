#pragma once

#include <string>
#include <vector>

#include "core/atom_sets.h"
#include "core/character_table.h"
#include "core/operations.h"
#include "core/quadratic_number.h"

namespace ico::core {

/// One combination of a set's points: the coefficient of each point, in point order, whole
/// numbers of Q(√5) with no common factor, and its squared length.
struct Combination {
  int from = 0;  // the point whose projection began the combination's occurrence
  std::vector<QuadraticNumber> coefficients;
  QuadraticNumber squared_norm;  // Σ coefficient²: the combination over its square root is unit
};

/// The part of the set's permutation representation that one irreducible representation
/// takes: multiplicity × dimension combinations, occurrence after occurrence, each occurrence
/// its `dimension` partners in the order of the basis of IrreducibleMatrix. Element g takes
/// partner j of an occurrence to Σᵢ D(g)ᵢⱼ partner i, D(g) the matrix of g in that basis.
/// Every combination is orthogonal to every other one of the set.
struct SymmetryAdaptedPart {
  std::string irrep;
  int dimension = 1;
  int multiplicity = 0;
  std::vector<Combination> combinations;
};

/// The symmetry-adapted combinations of a set under I or Ih, the group of `table`: for each
/// irreducible representation that occurs, in the table's order, the occurrences found from
/// the points 1, 2, ... by the matrix projection operators: partner i of the occurrence from
/// point p and basis vector k is nᵢ Σ D(g)ᵢₖ g p over the group, nᵢ the squared length of
/// basis vector i, less its overlap with the occurrences found before; an occurrence that
/// vanishes is passed over. Throws std::invalid_argument for a table of neither group.
std::vector<SymmetryAdaptedPart> SymmetryAdaptedCombinations(const Operations& ops,
                                                             const CharacterTable& table,
                                                             const AtomSetSum& set);

}  // namespace ico::core
