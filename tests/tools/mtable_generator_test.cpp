/*
 * Checks the generator from both ends: its text must equal the committed data file byte for byte,
 * and its matrices must be 60 distinct rotations that multiply as the numbering says. The small
 * matrix helpers are written here again, so the checks do not lean on the generator's own
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "mtable_generator.h"

namespace ico::tools {
namespace {

Matrix Multiply(const Matrix& x, const Matrix& y) {
  Matrix p{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 3; ++k) p[r][c] += x[r][k] * y[k][c];
  return p;
}

double Determinant(const Matrix& m) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
         m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The largest difference in any single entry, so one limit bounds all nine.
double Distance(const Matrix& x, const Matrix& y) {
  double d = 0;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) d = std::fmax(d, std::fabs(x[r][c] - y[r][c]));
  return d;
}

TEST(MtableGeneratorTest, RegeneratedTableEqualsTheCommittedFile) {
  std::ifstream in(ICO_SOURCE_DIR "/data/MTABLE.DTA", std::ios::binary);
  ASSERT_TRUE(in) << "data/MTABLE.DTA is missing";
  std::ostringstream committed;
  committed << in.rdbuf();
  EXPECT_EQ(FormatProductTable(ComputeProductTable(RotationMatrices())), committed.str());
}

TEST(MtableGeneratorTest, MatricesAreSixtyDistinctRotations) {
  const auto m = RotationMatrices();
  const Matrix identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  EXPECT_EQ(m[0], identity);
  // The trace of a rotation is 1 + 2 cos(angle), and 1 + 2 x 0.309017 = 1.618034.
  EXPECT_NEAR(m[12][0][0] + m[12][1][1] + m[12][2][2], 1.618034, 1e-6);  // 72 degrees
  for (int e = 0; e < 60; ++e) {
    SCOPED_TRACE(e + 1);
    Matrix transpose{};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) transpose[r][c] = m[e][c][r];
    // A matrix times its transpose gives the identity for reflections too; the determinant of +1
    // is what leaves only rotations.
    EXPECT_LT(Distance(Multiply(m[e], transpose), identity), 1e-12);
    EXPECT_NEAR(Determinant(m[e]), 1.0, 1e-12);
    for (int f = 0; f < e; ++f) EXPECT_GT(Distance(m[e], m[f]), 0.1) << "same as " << f + 1;
  }
  // Element 12 + j is element 13 times element j.
  for (int j = 1; j <= 48; ++j) EXPECT_LT(Distance(m[11 + j], Multiply(m[12], m[j - 1])), 1e-12);
}

TEST(MtableGeneratorTest, ProductOutsideTheMatricesIsRefused) {
  auto m = RotationMatrices();
  // Products of the other matrices that used to give element 60 now have nothing to match, so the
  // call must throw instead of storing a number.
  m[59] = {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}};  // a rotation of the cube, not of the icosahedron
  EXPECT_THROW(ComputeProductTable(m), std::logic_error);
}

}  // namespace
}  // namespace ico::tools
