#include "mtable_generator.h"

#include <cmath>
#include <stdexcept>

namespace ico::tools {
namespace {

// The twelve rotations of the tetrahedral subgroup: the identity, the three half-turns about
// the coordinate axes, and the eight thirds of a turn about the cube diagonals.
constexpr std::array<Matrix, 12> kBaseMatrices = {{
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},    // 1
    {{{1, 0, 0}, {0, -1, 0}, {0, 0, -1}}},  // 2
    {{{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}},  // 3
    {{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}},  // 4
    {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}},    // 5
    {{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},    // 6
    {{{0, -1, 0}, {0, 0, 1}, {-1, 0, 0}}},  // 7
    {{{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}},  // 8
    {{{0, -1, 0}, {0, 0, -1}, {1, 0, 0}}},  // 9
    {{{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}},  // 10
    {{{0, 1, 0}, {0, 0, -1}, {-1, 0, 0}}},  // 11
    {{{0, 0, -1}, {1, 0, 0}, {0, -1, 0}}},  // 12
}};

// The five-fold rotation by 72 degrees about the axis through vertices 1 and 12, in exact
// values: cos 36 = (1 + sqrt 5) / 4 = 0.809017, cos 72 = (sqrt 5 - 1) / 4 = 0.309017.
Matrix FivefoldMatrix() {
  const double c36 = (1 + std::sqrt(5.0)) / 4;
  const double c72 = (std::sqrt(5.0) - 1) / 4;
  return {{{0.5, -c36, c72}, {c36, c72, -0.5}, {c72, 0.5, c36}}};
}

Matrix Multiply(const Matrix& x, const Matrix& y) {
  Matrix product{};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      for (int k = 0; k < 3; ++k) product[r][c] += x[r][k] * y[k][c];
    }
  }
  return product;
}

double Distance(const Matrix& x, const Matrix& y) {
  double largest = 0;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) largest = std::fmax(largest, std::fabs(x[r][c] - y[r][c]));
  }
  return largest;
}

// Products agree with a table matrix to rounding error; two distinct rotations of the group
// differ by far more than this in some entry.
constexpr double kMatchTolerance = 1e-9;
constexpr double kDistinctMargin = 0.1;

}  // namespace

std::array<Matrix, 60> RotationMatrices() {
  const Matrix g = FivefoldMatrix();
  std::array<Matrix, 60> matrices{};
  Matrix power = kBaseMatrices[0];  // G^q, starting from the identity
  for (int q = 0; q < 5; ++q) {
    for (int r = 0; r < 12; ++r) matrices[12 * q + r] = Multiply(power, kBaseMatrices[r]);
    power = Multiply(g, power);
  }
  return matrices;
}

ProductTable ComputeProductTable(const std::array<Matrix, 60>& matrices) {
  ProductTable table{};
  for (int a = 0; a < 60; ++a) {
    for (int b = 0; b < 60; ++b) {
      const Matrix product = Multiply(matrices[a], matrices[b]);
      int match = -1;
      for (int e = 0; e < 60; ++e) {
        const double distance = Distance(product, matrices[e]);
        if (distance < kMatchTolerance) {
          if (match >= 0) throw std::logic_error("two matrices match one product");
          match = e;
        } else if (distance < kDistinctMargin) {
          throw std::logic_error("a product lies near a matrix without matching it");
        }
      }
      if (match < 0) throw std::logic_error("a product matches none of the 60 matrices");
      table[a][b] = match + 1;
    }
  }
  return table;
}

std::string FormatProductTable(const ProductTable& table) {
  std::string text;
  for (const auto& row : table) {
    for (std::size_t b = 0; b < row.size(); ++b) {
      if (b > 0) text += ',';
      text += std::to_string(row[b]);
    }
    text += '\n';
  }
  return text;
}

}  // namespace ico::tools
