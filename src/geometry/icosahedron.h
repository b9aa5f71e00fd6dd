#pragma once

#include <array>
#include <vector>

namespace ico::geometry {

inline constexpr int kVertexCount = 12;

/// A vertex (x, y, z), in single precision as the program holds its vertices.
using Point = std::array<float, 3>;
/// An edge as its two vertex numbers, the smaller first.
using Edge = std::array<int, 2>;
/// A face as its three vertex numbers, in increasing order.
using Face = std::array<int, 3>;

/// Vertex k = 1..12 of the numbered icosahedron, inscribed in the cube [-1, 1]^3: the points
/// (+-t, 0, +-1), (0, +-1, +-t), (+-1, +-t, 0), t being 1 / golden ratio in single precision.
const Point& Vertex(int k);

/// The edges: the pairs of vertices at the shortest distance, ordered by (u, v).
const std::vector<Edge>& Edges();
/// The faces: the triples of vertices joined pairwise by edges, ordered by (u, v, w).
const std::vector<Face>& Faces();

}  // namespace ico::geometry
