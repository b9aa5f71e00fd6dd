#pragma once

#include <array>
#include <functional>

#include "tables/element.h"

namespace ico::features::vectorrep {

/// A 3 x 3 matrix of single-precision entries, indexed from 0 inside; callers use At().
using Matrix = std::array<std::array<float, 3>, 3>;
/// A point (x, y, z) in single precision.
using Point = std::array<float, 3>;

inline constexpr int kVertexCount = 12;

/// Told the number of matrices or elements still to be worked on, each time it changes.
using Countdown = std::function<void(int remaining)>;

/// VectorMatrices: M(e) for the 120 elements, all zero until built.
class VectorMatrices {
 public:
  /// M(e)[r][c] with e = 1..120 and r, c = 1..3.
  float At(int e, int r, int c) const { return matrices_[e - 1][r - 1][c - 1]; }
  float& At(int e, int r, int c) { return matrices_[e - 1][r - 1][c - 1]; }
  const Matrix& Of(int e) const { return matrices_[e - 1]; }

 private:
  std::array<Matrix, tables::kOrderIh> matrices_{};
};

/// IcosahedronVertices: V(k) for k = 1..12, at Of(k).
class IcosahedronVertices {
 public:
  const Point& Of(int k) const { return points_[k - 1]; }
  Point& Of(int k) { return points_[k - 1]; }

 private:
  std::array<Point, kVertexCount> points_{};
};

/// The 120 matrices: B(1)..B(12), then G, then G x M(g) for g = 2..48, then -M(1)..-M(60), all
/// in single precision. `countdown` is told 120 first and then once at the start of each of
/// the 119 counted steps.
VectorMatrices BuildMatrices(const Countdown& countdown);

/// The twelve numbered vertices of the icosahedron.
IcosahedronVertices BuildIcosahedronVertices();

}  // namespace ico::features::vectorrep
