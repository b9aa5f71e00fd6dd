#pragma once

#include <string>
#include <vector>

#include "core/atom_sets.h"
#include "core/character_table.h"
#include "core/operations.h"
#include "core/quadratic_number.h"

namespace ico::core {

/// One combination of a set's points: the coefficient of each point, in point order, with 1
/// on the point it was projected from.
struct Combination {
  int from = 0;  // the point the projection operator was applied to
  std::vector<QuadraticNumber> coefficients;
};

/// The part of the set's permutation representation that one irreducible representation
/// takes: as many combinations as its multiplicity times its dimension, independent.
struct SymmetryAdaptedPart {
  std::string irrep;
  int dimension = 1;
  int multiplicity = 0;
  std::vector<Combination> combinations;
};

/// The symmetry-adapted combinations of a set under the group of `table`: for each irreducible
/// representation that occurs, in the table's order, the projections
/// P = (d/|G|) Σ χ(g) g of the points 1, 2, ... that are independent of the ones before,
/// until the part's dimension (the trace of P) is reached, each scaled to 1 on its point.
std::vector<SymmetryAdaptedPart> SymmetryAdaptedCombinations(const Operations& ops,
                                                             const CharacterTable& table,
                                                             const AtomSetSum& set);

}  // namespace ico::core
