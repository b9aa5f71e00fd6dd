/*
 * Tests the 120 matrices of the vector representation and the vertex coordinates they act on.
 * Element 12q + r, with r from 1 to 12, is the q-th power of G times base matrix r, and element 60
 * + e is the negative of element e. A few named matrices are compared exactly; the rest are
 * checked through that numbering and through determinant, orthogonality and distinctness. Products
 * are formed in double, so the tolerances mainly absorb the single-precision entries and the
 * six-decimal G.
 */
#include "core/vector_rep.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace ico::core {
namespace {

using tables::Group;

using DMatrix = std::array<std::array<double, 3>, 3>;

// The fivefold matrix G as decimal texts, independent of the code's own constants.
const DMatrix kG = {{{.5, -.809017, .309017}, {.809017, .309017, -.5}, {.309017, .5, .809017}}};

VectorMatrices Built() {
  return BuildMatrices([](int) {});
}

DMatrix ToDouble(const Matrix& m) {
  DMatrix d{};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) d[r][c] = m[r][c];
  }
  return d;
}

DMatrix Times(const DMatrix& a, const DMatrix& b) {
  // The braces zero the matrix, which the accumulation below depends on.
  DMatrix p{};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      for (int k = 0; k < 3; ++k) p[r][c] += a[r][k] * b[k][c];
    }
  }
  return p;
}

// Expands along the first row; for an orthogonal matrix the result is +1 for a rotation and -1 for
// a rotoinversion.
double Determinant(const DMatrix& m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

double LargestDifference(const DMatrix& a, const DMatrix& b) {
  double largest = 0;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a[r][c] - b[r][c]));
  }
  return largest;
}

TEST(VectorMatricesTest, NamedMatricesHaveTheirExactValues) {
  const VectorMatrices m = Built();
  const Matrix identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  const Matrix minus_identity = {{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
  const Matrix g = {
      {{.5f, -.809017f, .309017f}, {.809017f, .309017f, -.5f}, {.309017f, .5f, .809017f}}};
  // G x diag(1, -1, -1): the second and third columns of G negated.
  const Matrix g_b2 = {
      {{.5f, .809017f, -.309017f}, {.809017f, -.309017f, .5f}, {.309017f, -.5f, -.809017f}}};
  EXPECT_EQ(m.Of(1), identity);
  EXPECT_EQ(m.Of(61), minus_identity);
  // 13 = 12 x 1 + 1 is G times the identity, and 14 = 12 x 1 + 2 is G times base matrix 2.
  EXPECT_EQ(m.Of(13), g);
  EXPECT_EQ(m.Of(14), g_b2);
  // 25 = 12 x 2 + 1 is G squared, compared within a tolerance because kG has only six decimals.
  EXPECT_LT(LargestDifference(ToDouble(m.Of(25)), Times(kG, kG)), 1e-6);
}

TEST(VectorMatricesTest, EveryMatrixIsAPowerOfGTimesABaseMatrixOrItsNegative) {
  const VectorMatrices m = Built();
  DMatrix power = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (int q = 0; q < 5; ++q) {
    for (int r = 1; r <= 12; ++r) {
      const int e = 12 * q + r;
      SCOPED_TRACE(e);
      EXPECT_LT(LargestDifference(ToDouble(m.Of(e)), Times(power, ToDouble(m.Of(r)))), 1e-6);
      for (int row = 1; row <= 3; ++row) {
        // Changing a sign loses no precision, so the negatives must match exactly. At counts rows
        // and columns from 1.
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(m.At(60 + e, row, c), -m.At(e, row, c));
      }
    }
    // Raised only after all twelve base matrices are done, so power is the identity for q = 0 and
    // G to the fourth for elements 49 to 60.
    power = Times(kG, power);
  }
}

TEST(VectorMatricesTest, MatricesAreDistinctRotationsAndRotoinversions) {
  const VectorMatrices m = Built();
  for (int e = 1; e <= 120; ++e) {
    SCOPED_TRACE(e);
    const DMatrix d = ToDouble(m.Of(e));
    EXPECT_NEAR(Determinant(d), e <= 60 ? 1.0 : -1.0, 1e-5);
    // Orthogonal: M x M-transposed is the identity.
    DMatrix transposed{};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) transposed[r][c] = d[c][r];
    }
    EXPECT_LT(LargestDifference(Times(d, transposed), {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}), 1e-5);
    // Each pair is compared once. A gap of 0.1 in some entry is far above rounding, so no two
    // elements share a matrix.
    for (int f = 1; f < e; ++f) {
      EXPECT_GT(LargestDifference(d, ToDouble(m.Of(f))), 0.1) << "same as " << f;
    }
  }
}

TEST(VectorMatricesTest, CountdownRunsFrom120To1) {
  std::vector<int> shown;
  BuildMatrices([&](int remaining) { shown.push_back(remaining); });
  ASSERT_EQ(shown.size(), 120u);
  // The callback runs once per matrix, with 120 first and 1 last; it does not report 0.
  for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], 120 - static_cast<int>(i));
}

TEST(IcosahedronVerticesTest, OppositeVerticesAreTheFivefoldAxes) {
  const IcosahedronVertices v = BuildIcosahedronVertices();
  // The six pairs name each of the twelve vertices once, so the loop covers them all.
  constexpr std::array<std::array<int, 2>, 6> kOpposite = {
      {{1, 12}, {2, 9}, {3, 10}, {4, 11}, {5, 7}, {6, 8}}};
  for (const auto& [a, b] : kOpposite) {
    SCOPED_TRACE(a);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(v.Of(a)[c], -v.Of(b)[c]);
  }
  // Every vertex lies at the same distance from the centre, 1 + t^2, t = 1 / golden ratio in
  // single precision.
  const float t = static_cast<float>((std::sqrt(5.0) - 1) / 2);
  for (int k = 1; k <= kVertexCount; ++k) {
    // The sum of squares is the squared distance: with t about 0.618 it is 1 + 0.382 = 1.382.
    const Point& p = v.Of(k);
    EXPECT_NEAR(p[0] * p[0] + p[1] * p[1] + p[2] * p[2], 1 + t * t, 1e-6);
  }
  EXPECT_EQ(v.Of(1)[0], t);
}

}  // namespace
}  // namespace ico::core
