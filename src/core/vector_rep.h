#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "geometry/icosahedron.h"
#include "tables/element.h"

namespace ico::core {

/// A 3 x 3 matrix of single-precision entries, indexed from 0 inside; callers use At().
using Matrix = std::array<std::array<float, 3>, 3>;
/// A point (x, y, z) in single precision.
using Point = geometry::Point;

inline constexpr int kVertexCount = geometry::kVertexCount;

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

/// The twelve numbered vertices of the icosahedron, those of the geometry.
IcosahedronVertices BuildIcosahedronVertices();

/// VertexPermutations: P(e, v), the vertex to which element e takes vertex v; 0 where no
/// vertex was found (never, with the built matrices).
class VertexPermutations {
 public:
  int At(int e, int v) const { return images_[e - 1][v - 1]; }
  int& At(int e, int v) { return images_[e - 1][v - 1]; }

 private:
  std::array<std::array<int, kVertexCount>, tables::kOrderIh> images_{};
};

/// The image M(e) x V(v) of each vertex, matched to the first vertex within 1e-5 in every
/// coordinate. `countdown` is told 120 first, then 120 - e before element e is worked on.
VertexPermutations ComputePermutations(const VectorMatrices& matrices,
                                       const IcosahedronVertices& vertices,
                                       const Countdown& countdown);

/// One test of EntryClassifier: |x - value| < kEntryTolerance in double precision prints `text`.
struct EntryTest {
  double value;
  std::string_view text;
};

/// The nine exact values a matrix entry can take, in the order they are tried. T = 1.618034,
/// so .5T = 0.809017 and .5/T = 0.309017. The negative ones read |c + x|, which is exactly
/// |x - (-c)| in floating point.
inline constexpr std::array<EntryTest, 9> kEntryTests = {{
    {.value = 0.0, .text = "0"},
    {.value = 1.0, .text = "1"},
    {.value = -1.0, .text = "-1"},
    {.value = 0.809017, .text = ".5T"},
    {.value = -0.809017, .text = "-.5T"},
    {.value = 0.309017, .text = ".5/T"},
    {.value = -0.309017, .text = "-.5/T"},
    {.value = 0.5, .text = ".5"},
    {.value = -0.5, .text = "-.5"},
}};

/// How close a single-precision entry must come to an exact value to be read as it: far less
/// than any two distinct entries differ by, far more than the rounding the matrices carry.
inline constexpr double kEntryTolerance = 1e-6;

/// The texts of every test that `x` passes, in test order; each is printed. With the built
/// matrices exactly one passes for every entry.
std::vector<std::string_view> ClassifyEntry(float x);

}  // namespace ico::core
