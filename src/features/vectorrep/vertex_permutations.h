#pragma once

#include <array>

#include "features/vectorrep/vector_matrices.h"

namespace ico::features::vectorrep {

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

}  // namespace ico::features::vectorrep
