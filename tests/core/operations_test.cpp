/*
 * Checks the exact operation table behind Ops() by three routes: against the displayed matrices
 * numerically, against the group's product table exactly, and against the angles its own symbols
 * give. Elements 1 to 60 are expected to be proper and 61 to 120 improper.
 */
#include "core/operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "support/operations.h"
#include "support/tables.h"

namespace ico::core {
namespace {

using support::Ops;

ExactMatrix Times(const ExactMatrix& a, const ExactMatrix& b) {
  ExactMatrix p{};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      // The sum is exact, so the caller can compare whole matrices with ASSERT_EQ and needs no
      // tolerance.
      for (int k = 0; k < 3; ++k) p[r][c] = p[r][c] + a[r][k] * b[k][c];
    }
  }
  return p;
}

TEST(OperationsTest, ExactMatricesAreTheDisplayedOnesAndMultiplyAsTheProductTable) {
  const VectorMatrices shown = BuildMatrices([](int) {});
  const tables::GroupTables& tables = support::TestTables();
  for (int e = 1; e <= 120; ++e) {
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        ASSERT_NEAR(Ops().Of(e).matrix[r][c].ToDouble(), shown.Of(e)[r][c], 1e-6) << e;
      }
    }
  }
  for (int a = 1; a <= 120; ++a) {
    for (int b = 1; b <= 120; ++b) {
      // Fixes the order of factors: Product(a, b) is the matrix of a times that of b, which
      // matters for pairs that do not commute.
      ASSERT_EQ(Times(Ops().Of(a).matrix, Ops().Of(b).matrix),
                Ops().Of(tables.Product(a, b)).matrix)
          << a << " times " << b;
    }
  }
}

TEST(OperationsTest, EntriesOutsideTheNineValuesHaveNoExactForm) {
  // (1 + √5)/4 is about 0.809017, so a rounded entry maps back to its exact value.
  EXPECT_EQ(ExactEntry(0.809017f), QuadraticNumber({Rational(1, 4), Rational(1, 4)}));
  EXPECT_EQ(ExactEntry(-0.309017f), QuadraticNumber({Rational(1, 4), Rational(-1, 4)}));
  EXPECT_THROW(ExactEntry(0.7f), std::invalid_argument);
}

// A rotation Cn^k turns by 2πk/n, so its trace is 1 + 2 cos(2πk/n); Sn^k turns by 2πk/n and
// reflects, trace -1 + 2 cos(2πk/n). The powers come from the symbols, the traces from the
// matrices: they must agree.
TEST(OperationsTest, SymbolPowersAgreeWithTheMatrixAngles) {
  const tables::GroupTables& tables = support::TestTables();
  int rotations = 0;
  int reflections = 0;
  for (int e = 1; e <= 120; ++e) {
    const Operation& op = Ops().Of(e);
    SCOPED_TRACE(tables.Symbol(tables::Notation::kSchoenflies, e));
    // For C5^2, k = 2 and n = 5 give a cosine of about -0.809 and a trace of about -0.618.
    const double cosine = std::cos(2 * std::numbers::pi * op.k / op.n);
    switch (op.kind) {
      case OperationKind::kIdentity: EXPECT_EQ(e, 1); break;
      case OperationKind::kInversion: EXPECT_EQ(e, 61); break;
      case OperationKind::kRotation:
        ++rotations;
        EXPECT_EQ(op.order, op.n);
        EXPECT_NEAR(op.trace.ToDouble(), 1 + 2 * cosine, 1e-12);
        break;
      case OperationKind::kRotoreflection:
        EXPECT_EQ(op.order, op.n);
        EXPECT_NEAR(op.trace.ToDouble(), -1 + 2 * cosine, 1e-12);
        break;
      case OperationKind::kReflection:
        ++reflections;
        EXPECT_EQ(op.trace, QuadraticNumber(1));
        break;
    }
    EXPECT_EQ(op.determinant, e <= 60 ? 1 : -1);
    EXPECT_EQ(op.rotation, e <= 60 ? e : e - 60);
  }
  // Sixty proper elements less the identity.
  EXPECT_EQ(rotations, 59);
  EXPECT_EQ(reflections, 15);
}

}  // namespace
}  // namespace ico::core
