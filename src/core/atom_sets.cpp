/*
 * Derives the edges and faces of the icosahedron from the distances between its numbered vertices,
 * then counts how many points of a set a group element leaves in place. The counts use only the
 * vertex permutations: an edge, a face or an atom is followed by the vertices that define it.
 * Taken class by class, these counts form the permutation character.
 */
#include "core/atom_sets.h"

#include <algorithm>
#include <cmath>

namespace ico::core {
namespace {

double SquaredDistance(const Point& a, const Point& b) {
  double sum = 0;
  for (int c = 0; c < 3; ++c) {
    const double d = static_cast<double>(a[c]) - static_cast<double>(b[c]);
    sum += d * d;
  }
  return sum;
}

// Neighbours are the vertices at the shortest distance, each vertex having five.
std::array<std::array<bool, kVertexCount + 1>, kVertexCount + 1> Adjacency() {
  const IcosahedronVertices vertices = BuildIcosahedronVertices();
  double shortest = 1e9;
  for (int u = 1; u <= kVertexCount; ++u) {
    for (int v = u + 1; v <= kVertexCount; ++v) {
      shortest = std::min(shortest, SquaredDistance(vertices.Of(u), vertices.Of(v)));
    }
  }
  std::array<std::array<bool, kVertexCount + 1>, kVertexCount + 1> adjacent{};
  for (int u = 1; u <= kVertexCount; ++u) {
    for (int v = 1; v <= kVertexCount; ++v) {
      // The margin lets edges whose computed lengths differ by rounding all count as shortest. The
      // next distance in an icosahedron is about 1.618 edges, 2.618 when squared, well clear of
      // it.
      adjacent[u][v] = u != v && SquaredDistance(vertices.Of(u), vertices.Of(v)) < shortest + 1e-4;
    }
  }
  return adjacent;
}

}  // namespace

std::string_view AtomSetName(AtomSet set) {
  switch (set) {
    case AtomSet::kVertices: return "vertices";
    case AtomSet::kEdges: return "edges";
    case AtomSet::kFaces: return "faces";
    case AtomSet::kC60: return "c60";
  }
  return {};
}

std::vector<std::array<int, 2>> IcosahedronEdges() {
  // Built on the first call and kept; callers get a copy. Starting v at u + 1 lists each edge
  // once, smaller number first.
  static const std::vector<std::array<int, 2>> edges = [] {
    const auto adjacent = Adjacency();
    std::vector<std::array<int, 2>> list;
    for (int u = 1; u <= kVertexCount; ++u) {
      for (int v = u + 1; v <= kVertexCount; ++v) {
        if (adjacent[u][v]) list.push_back({u, v});
      }
    }
    return list;
  }();
  return edges;
}

std::vector<std::array<int, 3>> IcosahedronFaces() {
  static const std::vector<std::array<int, 3>> faces = [] {
    const auto adjacent = Adjacency();
    std::vector<std::array<int, 3>> list;
    for (int u = 1; u <= kVertexCount; ++u) {
      for (int v = u + 1; v <= kVertexCount; ++v) {
        for (int w = v + 1; w <= kVertexCount; ++w) {
          // Three mutually adjacent vertices always bound a face here: each of the 30 edges has
          // two common neighbours, and 30 * 2 / 3 = 20 triangles.
          if (adjacent[u][v] && adjacent[v][w] && adjacent[u][w]) list.push_back({u, v, w});
        }
      }
    }
    return list;
  }();
  return faces;
}

int PointCount(AtomSet set) {
  switch (set) {
    case AtomSet::kVertices: return kVertexCount;
    case AtomSet::kEdges: return static_cast<int>(IcosahedronEdges().size());
    case AtomSet::kFaces: return static_cast<int>(IcosahedronFaces().size());
    case AtomSet::kC60: return 2 * static_cast<int>(IcosahedronEdges().size());
  }
  return 0;
}

int FixedPoints(const Operations& ops, AtomSet set, int e) {
  const VertexPermutations& p = ops.permutations();
  const auto image = [&](int v) { return p.At(e, v); };
  int fixed = 0;
  switch (set) {
    case AtomSet::kVertices:
      for (int v = 1; v <= kVertexCount; ++v) fixed += image(v) == v ? 1 : 0;
      break;
    case AtomSet::kEdges:
      for (const auto& [u, v] : IcosahedronEdges()) {
        // An edge whose ends change places still keeps its midpoint, so the pairs are compared
        // without regard to order. std::minmax returns references to the temporaries from image,
        // so its result must be used within this expression and not stored.
        fixed += std::minmax(image(u), image(v)) == std::minmax(u, v) ? 1 : 0;
      }
      break;
    case AtomSet::kFaces:
      for (const auto& face : IcosahedronFaces()) {
        // The stored triples are increasing, so the images are sorted before the comparison; a
        // three-fold rotation about the face's centre then counts as fixing it.
        std::array<int, 3> moved = {image(face[0]), image(face[1]), image(face[2])};
        std::sort(moved.begin(), moved.end());
        fixed += moved == face ? 1 : 0;
      }
      break;
    case AtomSet::kC60:
      // The atom next to u on edge uv stays only where u and v both stay.
      for (const auto& [u, v] : IcosahedronEdges()) {
        // A mirror holding the edge adds 2. A two-fold rotation swapping u and v adds 0, because
        // the two atoms change places although the midpoint stays.
        fixed += image(u) == u && image(v) == v ? 2 : 0;
      }
      break;
  }
  return fixed;
}

Character PermutationCharacter(const Operations& ops, const CharacterTable& table, AtomSet set) {
  // Conjugate elements fix equally many points, so the count is a class function.
  return table.OnClasses([&](int e) { return QuadraticNumber(FixedPoints(ops, set, e)); });
}

}  // namespace ico::core
