/*
 * Derives the edges and faces of a numbered icosahedron from its constant vertex table. The
 * shortest distances between vertices give the edges, and edges closing a triangle give the faces.
 * Each list is built on its first call and kept, so the returned references stay valid.
 */
#include "geometry/icosahedron.h"

#include <algorithm>

namespace ico::geometry {
namespace {

constexpr float kT = 0.618034f;  // 1 / golden ratio, rounded to single precision

constexpr std::array<Point, kVertexCount> kVertices = {{
    {kT, 0, 1},    // 1
    {-kT, 0, 1},   // 2
    {0, 1, kT},    // 3
    {1, kT, 0},    // 4
    {1, -kT, 0},   // 5
    {0, -1, kT},   // 6
    {-1, kT, 0},   // 7
    {0, 1, -kT},   // 8
    {kT, 0, -1},   // 9
    {0, -1, -kT},  // 10
    {-1, -kT, 0},  // 11
    {-kT, 0, -1},  // 12
}};

double SquaredDistance(const Point& a, const Point& b) {
  double sum = 0;
  for (int c = 0; c < 3; ++c) {
    const double d = static_cast<double>(a[c]) - static_cast<double>(b[c]);
    sum += d * d;
  }
  return sum;
}

}  // namespace

// Precondition: k is in 1..12, since the index is not checked.
const Point& Vertex(int k) { return kVertices[k - 1]; }

const std::vector<Edge>& Edges() {
  // Neighbours are the vertices at the shortest distance, 2t; the next nearest are 2 apart, far
  // beyond the rounding of the coordinates.
  static const std::vector<Edge> edges = [] {
    double shortest = SquaredDistance(Vertex(1), Vertex(2));
    for (int u = 1; u <= kVertexCount; ++u) {
      for (int v = u + 1; v <= kVertexCount; ++v) {
        shortest = std::min(shortest, SquaredDistance(Vertex(u), Vertex(v)));
      }
    }
    std::vector<Edge> list;
    for (int u = 1; u <= kVertexCount; ++u) {
      for (int v = u + 1; v <= kVertexCount; ++v) {
        // Squared, edges come out near 1.528 and the next pairs near 4, so 1e-4 only absorbs
        // rounding.
        if (SquaredDistance(Vertex(u), Vertex(v)) < shortest + 1e-4) list.push_back({u, v});
      }
    }
    return list;
  }();
  return edges;
}

const std::vector<Face>& Faces() {
  static const std::vector<Face> faces = [] {
    // Row and column 0 stay unused so that vertex numbers index directly.
    std::array<std::array<bool, kVertexCount + 1>, kVertexCount + 1> joined{};
    for (const auto& [u, v] : Edges()) joined[u][v] = joined[v][u] = true;
    std::vector<Face> list;
    for (const auto& [u, v] : Edges()) {
      // Starting above v finds each triangle once, from its two smallest vertices: edge {1, 2}
      // yields {1, 2, 3} and {1, 2, 6}.
      for (int w = v + 1; w <= kVertexCount; ++w) {
        if (joined[u][w] && joined[v][w]) list.push_back({u, v, w});
      }
    }
    return list;
  }();
  return faces;
}

}  // namespace ico::geometry
