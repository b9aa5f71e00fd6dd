/*
 * Moves between characters, held as one exact value per class in the table's class order, and
 * multiplicities, held as one count per irrep in the table's irrep order. Reduce and
 * ReductionSteps go from character to counts, one through InnerProduct and the other term by term,
 * while Compose goes back. The product and square functions make new characters that can be fed to
 * Reduce. Nothing is stored between calls, so a vector keeps its meaning only with the table whose
 * order it follows.
 */
#include "core/reduction.h"

#include <stdexcept>
#include <utility>

namespace ico::core {

QuadraticNumber InnerProduct(const CharacterTable& table, const Character& x, const Character& y) {
  // Each class's share |C|/|G| is taken first, so a term grows no larger than its part of the
  // result: a large character reduces exactly as long as its multiplicities fit.
  QuadraticNumber sum;
  for (std::size_t c = 0; c < table.classes.size(); ++c) {
    sum = sum + QuadraticNumber(Rational(table.classes[c].size, table.order)) * x[c] * y[c];
  }
  return sum;
}

Decomposition Reduce(const CharacterTable& table, const Character& character) {
  if (character.size() != table.classes.size()) {
    throw std::invalid_argument("a character needs " + std::to_string(table.classes.size()) +
                                " values, one for each class");
  }
  Decomposition multiplicities;
  for (const Irrep& irrep : table.irreps) {
    // A real E joined from a complex pair has <χ, χ> = 2, so it counts each copy twice.
    const QuadraticNumber multiplicity = InnerProduct(table, character, irrep.values) /
                                         InnerProduct(table, irrep.values, irrep.values);
    // Arithmetic is exact, so no rounding tolerance is needed. With two classes of size 1 and
    // irreps (1, 1) and (1, -1), the character (3, 1) gives 4/2 = 2 and 2/2 = 1, but (2, 1) gives
    // 3/2 and is refused.
    if (!multiplicity.IsInteger() || multiplicity.a().Sign() < 0) {
      throw std::invalid_argument("not the character of a representation: " + irrep.name +
                                  " would occur " + ExactText(multiplicity) + " times");
    }
    multiplicities.push_back(multiplicity.a().numerator());
  }
  return multiplicities;
}

std::vector<ReductionStep> ReductionSteps(const CharacterTable& table, const Character& character) {
  std::vector<ReductionStep> steps;
  for (const Irrep& irrep : table.irreps) {
    ReductionStep step;
    for (std::size_t c = 0; c < table.classes.size(); ++c) {
      // The class size is multiplied in whole here and divided out only at the end, so large
      // characters can overflow here sooner than in Reduce.
      step.terms.push_back(QuadraticNumber(table.classes[c].size) * character[c] * irrep.values[c]);
      step.sum = step.sum + step.terms.back();
    }
    const QuadraticNumber norm = InnerProduct(table, irrep.values, irrep.values);
    // For order 3 and a joined E with values (2, -1, -1) the norm is 6/3 = 2 and the divisor 6;
    // the character (3, 0, 0) then has sum 6 and multiplicity 1.
    step.divisor = CheckedProduct(table.order, norm.a().numerator());
    step.multiplicity = step.sum / QuadraticNumber(step.divisor);
    steps.push_back(std::move(step));
  }
  return steps;
}

Character Compose(const CharacterTable& table, const Decomposition& decomposition) {
  Character character(table.classes.size());
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    for (std::size_t c = 0; c < character.size(); ++c) {
      // Sums start at zero, and `decomposition` must hold a count for each irrep, zeros included.
      character[c] = character[c] + QuadraticNumber(decomposition[i]) * table.irreps[i].values[c];
    }
  }
  return character;
}

std::int64_t DimensionOf(const CharacterTable& table, const Decomposition& decomposition) {
  std::int64_t dimension = 0;
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    dimension = CheckedSum(dimension, CheckedProduct(decomposition[i], table.irreps[i].dimension));
  }
  return dimension;
}

std::vector<std::pair<std::string, std::int64_t>> NonZero(const CharacterTable& table,
                                                          const Decomposition& decomposition) {
  std::vector<std::pair<std::string, std::int64_t>> terms;
  for (std::size_t i = 0; i < table.irreps.size(); ++i) {
    if (decomposition[i] != 0) terms.emplace_back(table.irreps[i].name, decomposition[i]);
  }
  return terms;
}

Character DirectProduct(const Character& x, const Character& y) {
  Character product(x.size());
  for (std::size_t c = 0; c < x.size(); ++c) product[c] = x[c] * y[c];
  return product;
}

namespace {

Character Square(const Operations& ops, const CharacterTable& table, const Character& x, int sign) {
  Character square(x.size());
  for (std::size_t c = 0; c < x.size(); ++c) {
    // Any element of the class will do, since squares of conjugate elements are conjugate and so
    // share one character value.
    const int g = table.classes[c].elements.front();
    const int squared_class = table.ClassOf(ops.tables().Product(g, g));
    // At the identity with x = 3 this gives (9 + 3)/2 = 6 for sign 1 and (9 - 3)/2 = 3 for sign
    // -1, together the 9 of the full product.
    square[c] = (x[c] * x[c] + QuadraticNumber(sign) * x[static_cast<std::size_t>(squared_class)]) *
                QuadraticNumber(Rational(1, 2));
  }
  return square;
}

}  // namespace

Character SymmetricSquare(const Operations& ops, const CharacterTable& table, const Character& x) {
  return Square(ops, table, x, 1);
}

Character AntisymmetricSquare(const Operations& ops, const CharacterTable& table,
                              const Character& x) {
  return Square(ops, table, x, -1);
}

}  // namespace ico::core
