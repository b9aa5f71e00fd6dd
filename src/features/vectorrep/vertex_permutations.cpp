/*
 * Finds where each group element sends each vertex by multiplying matrix and vertex, then
 * searching the vertex list for the result. The comparison allows a small difference per
 * coordinate because single-precision products seldom match exactly.
 */
#include "features/vectorrep/vertex_permutations.h"

#include <cmath>

namespace ico::features::vectorrep {
namespace {

// In double precision: the image and the vertex differ by about 1.2e-7 at most.
constexpr double kMatchTolerance = 1e-5;

bool SamePoint(const Point& w, const Point& vertex) {
  for (int c = 0; c < 3; ++c) {
    if (std::abs(static_cast<double>(w[c]) - static_cast<double>(vertex[c])) > kMatchTolerance) {
      return false;
    }
  }
  return true;
}

}  // namespace

VertexPermutations ComputePermutations(const VectorMatrices& matrices,
                                       const IcosahedronVertices& vertices,
                                       const Countdown& countdown) {
  VertexPermutations p;
  countdown(tables::kOrderIh);
  for (int e = 1; e <= tables::kOrderIh; ++e) {
    countdown(tables::kOrderIh - e);
    for (int v = 1; v <= kVertexCount; ++v) {
      const Point& point = vertices.Of(v);
      Point w{0, 0, 0};
      for (int s = 1; s <= 3; ++s) {
        for (int r = 1; r <= 3; ++r) {
          // The row index s belongs to the image and r to the vertex. Swapping them would apply
          // the transpose, which for a rotation is the inverse element, and so give the inverse
          // permutation.
          w[s - 1] = point[r - 1] * matrices.At(e, s, r) + w[s - 1];
        }
      }
      for (int k = 1; k <= kVertexCount; ++k) {
        if (SamePoint(w, vertices.Of(k))) {
          p.At(e, v) = k;
          break;
        }
      }
    }
  }
  return p;
}

}  // namespace ico::features::vectorrep
