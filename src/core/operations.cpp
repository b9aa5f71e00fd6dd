/*
 * Turns the single-precision matrices of the 120 elements into exact numbers and works out what
 * each element does to space. BuildOperations fills one Operation per element: the exact matrix
 * comes first, because trace and determinant are computed from it, and the kind is then chosen
 * from determinant, order and rotation part. The symbol supplies only n and k. The result keeps a
 * pointer to the group tables, so they must outlive it.
 */
#include "core/operations.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ico::core {
namespace {

using tables::Element;

// The number at the start of `text` from `position` on, moving `position` past its digits.
int ReadNumber(std::string_view text, std::size_t& position) {
  int value = 0;
  const std::size_t start = position;
  while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
    value = 10 * value + (text[position] - '0');
    ++position;
  }
  if (position == start) return -1;
  return value;
}

// n and k of a Schoenflies symbol "C5(3)(4-11)", "S10(1-12)": the letter, n, and an optional
// power in parentheses before the axis.
void ReadSymbolPower(std::string_view symbol, Operation& op) {
  std::size_t position = 1;
  op.n = ReadNumber(symbol, position);
  op.k = 1;
  if (op.n < 1) throw std::invalid_argument("cannot read the symbol " + std::string(symbol));
  // "(3)(" holds the power; "(4-11)" or "(1 2)" alone is the axis.
  if (position < symbol.size() && symbol[position] == '(') {
    ++position;
    const int power = ReadNumber(symbol, position);
    // In "C5(3)(4-11)" the 3 is followed by ")(", so k becomes 3; in "C5(4-11)" the 4 is followed
    // by "-", so it belongs to the axis and k stays 1.
    if (power > 0 && position + 1 < symbol.size() && symbol[position] == ')' &&
        symbol[position + 1] == '(') {
      op.k = power;
    }
  }
}

QuadraticNumber Determinant(const ExactMatrix& m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

int OrderOf(const tables::GroupTables& tables, int e) {
  int order = 1;
  // Element 1 is the identity, so e = 1 skips the loop and has order 1. The loop ends because in a
  // group some power of e is 1.
  for (int power = e; power != 1; power = tables.Product(power, e)) ++order;
  return order;
}

}  // namespace

QuadraticNumber ExactEntry(float entry) {
  const QuadraticNumber quarter_root = {Rational(0), Rational(1, 4)};
  const QuadraticNumber candidates[] = {0, 1, Rational(1, 2),
                                        QuadraticNumber(Rational(1, 4)) + quarter_root,
                                        QuadraticNumber(Rational(-1, 4)) + quarter_root};
  for (const QuadraticNumber& candidate : candidates) {
    for (const QuadraticNumber& value : {candidate, -candidate}) {
      // The values lie at least 0.19 apart, so at most one can be this close to the entry.
      if (std::abs(value.ToDouble() - static_cast<double>(entry)) < 1e-5) return value;
    }
  }
  throw std::invalid_argument("no exact value for the matrix entry " + std::to_string(entry));
}

Operations BuildOperations(const tables::GroupTables& tables) {
  Operations ops;
  ops.tables_ = &tables;
  const VectorMatrices matrices = BuildMatrices([](int) {});
  ops.permutations_ = ComputePermutations(matrices, BuildIcosahedronVertices(), [](int) {});
  for (int e = 1; e <= tables::kOrderIh; ++e) {
    Operation& op = ops.operations_[static_cast<std::size_t>(e - 1)];
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) op.matrix[r][c] = ExactEntry(matrices.Of(e)[r][c]);
    }
    op.trace = op.matrix[0][0] + op.matrix[1][1] + op.matrix[2][2];
    const QuadraticNumber determinant = Determinant(op.matrix);
    // The entries are exact, so the determinant needs no tolerance here.
    if (!(determinant == 1 || determinant == -1)) {
      throw std::invalid_argument("the matrix of element " + std::to_string(e) +
                                  " is no rotation or rotoinversion");
    }
    op.determinant = determinant == 1 ? 1 : -1;
    op.order = OrderOf(tables, e);
    op.rotation =
        static_cast<Element>(op.determinant == 1 ? e : tables.Product(tables::kInversion, e));

    const std::string_view symbol = tables.Symbol(tables::Notation::kSchoenflies, e);
    // The order of the tests matters: the inversion has order 2 as well, so it must be recognised
    // by its rotation part 1 before order 2 is taken to mean a reflection.
    if (op.order == 1) {
      op.kind = OperationKind::kIdentity;
    } else if (op.determinant == 1) {
      op.kind = OperationKind::kRotation;
      ReadSymbolPower(symbol, op);
    } else if (op.rotation == 1) {
      op.kind = OperationKind::kInversion;
      op.n = 2;
    } else if (op.order == 2) {
      op.kind = OperationKind::kReflection;
      op.n = 2;
    } else {
      op.kind = OperationKind::kRotoreflection;
      ReadSymbolPower(symbol, op);
    }
  }
  return ops;
}

}  // namespace ico::core
