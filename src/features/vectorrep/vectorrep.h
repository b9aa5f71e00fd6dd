#pragma once

#include "core/vector_rep.h"
#include "shell/context.h"

namespace ico::features::vectorrep {

/// The feature behind main-menu key 2. One object lives for the whole run, so the matrices
/// and permutations built at the first entry serve every later one.
class VectorRepresentation {
 public:
  void operator()(shell::Context& ctx);

 private:
  /// Builds the matrices, the vertices and the permutations, showing both countdowns.
  void Build(shell::Context& ctx);

  int representation_ready_ = 0;  // RepresentationReady: entries so far in this run
  core::VectorMatrices matrices_;
  core::IcosahedronVertices vertices_;
  core::VertexPermutations permutations_;
};

}  // namespace ico::features::vectorrep
