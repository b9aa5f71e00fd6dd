#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/character_table.h"

namespace ico::core {

/// How often each irreducible representation occurs, in the order of the table's irreps: any
/// count that fits in 64 bits, as a typed character may hold large values.
using Decomposition = std::vector<std::int64_t>;

/// (1/|G|) Σ |C| x(C) y(C), the inner product of two real characters. Throws ExactOverflow
/// where a term or a partial sum does not fit in 64 bits.
QuadraticNumber InnerProduct(const CharacterTable& table, const Character& x, const Character& y);

/// The multiplicities of the irreducible representations in the representation with character
/// `character` (in the table's class order): <χ, χi> / <χi, χi>, the divisor being 2 for a real
/// E joined from a complex pair and 1 otherwise.
/// Throws std::invalid_argument when the character has the wrong length or is no
/// representation's: a multiplicity that is not a whole number of at least 0; throws
/// ExactOverflow where the character is too large for exact 64-bit arithmetic.
Decomposition Reduce(const CharacterTable& table, const Character& character);

/// The reduction of a character by one irreducible representation written out: the term
/// |C| χ(C) χi(C) of each class, their sum, and the divisor |G| <χi, χi> that makes the sum the
/// multiplicity (the divisor is |G| but for a real E joined from a complex pair).
struct ReductionStep {
  std::vector<QuadraticNumber> terms;  // in the table's class order
  QuadraticNumber sum;
  std::int64_t divisor = 0;
  QuadraticNumber multiplicity;
};

/// The steps of Reduce, one for each irreducible representation in the table's order, computed
/// term by term, without Reduce's check that the character is a representation's. Throws
/// ExactOverflow where a term or the sum does not fit in 64 bits.
std::vector<ReductionStep> ReductionSteps(const CharacterTable& table, const Character& character);

/// The character of the representation the decomposition describes.
Character Compose(const CharacterTable& table, const Decomposition& decomposition);

/// The dimension of the representation the decomposition describes; throws ExactOverflow when it
/// does not fit in 64 bits.
std::int64_t DimensionOf(const CharacterTable& table, const Decomposition& decomposition);

/// The pairs (irrep name, multiplicity) that are not 0, in the table's order.
std::vector<std::pair<std::string, std::int64_t>> NonZero(const CharacterTable& table,
                                                          const Decomposition& decomposition);

/// The character of the direct product X ⊗ Y: the product of their characters.
Character DirectProduct(const Character& x, const Character& y);

/// The character of the symmetric square of a representation, (χ(g)² + χ(g²)) / 2, with g²
/// from the product table.
Character SymmetricSquare(const Operations& ops, const CharacterTable& table, const Character& x);

/// The character of the antisymmetric square, (χ(g)² - χ(g²)) / 2.
Character AntisymmetricSquare(const Operations& ops, const CharacterTable& table,
                              const Character& x);

}  // namespace ico::core
