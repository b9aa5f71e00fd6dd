/*
 * Compares a product table with multiplication of the rotation matrices, pair by pair, and stops
 * at the first mismatch. Each pair is multiplied out and compared with the matrix of the stated
 * element; a search through all the matrices happens only on failure, to word the error.
 */
#include "core/product_check.h"

#include <cmath>

#include "core/vector_rep.h"
#include "tables/startup_error.h"

namespace ico::core {
namespace {

using DoubleMatrix = std::array<std::array<double, 3>, 3>;

// Row by column, widened to double before multiplying so that the sums add almost no rounding to
// that of the float entries.
DoubleMatrix Times(const Matrix& x, const Matrix& y) {
  DoubleMatrix product{};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      for (int k = 0; k < 3; ++k) {
        product[r][c] += static_cast<double>(x[r][k]) * static_cast<double>(y[k][c]);
      }
    }
  }
  return product;
}

// Entry by entry: a single difference that reaches the tolerance is enough to reject.
bool Same(const DoubleMatrix& product, const Matrix& m) {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (std::abs(product[r][c] - static_cast<double>(m[r][c])) >= kEntryTolerance) return false;
    }
  }
  return true;
}

// The element whose matrix the product is, 0 for none (never, with the program's matrices).
int ElementOf(const DoubleMatrix& product, const VectorMatrices& matrices) {
  for (int e = 1; e <= tables::kOrderI; ++e) {
    if (Same(product, matrices.Of(e))) return e;
  }
  return 0;
}

}  // namespace

void CheckProductsAreMatrixProducts(const tables::GroupTables& tables, const std::string& file,
                                    const tables::LoadingTurn& turn) {
  // The callback does nothing here; turn is called from the loop below instead.
  const VectorMatrices matrices = BuildMatrices([](int) {});
  for (int a = 1; a <= tables::kOrderI; ++a) {
    turn();
    for (int b = 1; b <= tables::kOrderI; ++b) {
      const DoubleMatrix product = Times(matrices.Of(a), matrices.Of(b));
      const int stated = tables.Product(a, b);
      if (Same(product, matrices.Of(stated))) continue;
      const int actual = ElementOf(product, matrices);
      // Items count from 1, row by row: with 60 rotations, a = 2 and b = 3 give 1 * 60 + 3 = 63.
      const std::string item = std::to_string((a - 1) * tables::kOrderI + b);
      const std::string x = std::to_string(a), y = std::to_string(b);
      throw tables::StartupError(file + ": item " + item + " says " + x + " times " + y + " is " +
                                 std::to_string(stated) + ", but the matrix of " + x +
                                 " times that of " + y +
                                 (actual == 0 ? " is no element's matrix"
                                              : " is the matrix of " + std::to_string(actual)));
    }
  }
}

}  // namespace ico::core
