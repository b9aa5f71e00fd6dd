/*
 * Checks the vertex, edge and face tables of the icosahedron against its geometry and against one
 * another. Vertices are compared with corners built from the golden ratio, edges with the
 * distances between vertices, and faces with the edges that bound them. Vertex numbers start at 1
 * throughout.
 */
#include "geometry/icosahedron.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace ico::geometry {
namespace {

// 1 / golden ratio in single precision, from its definition.
const float kT = static_cast<float>((std::sqrt(5.0) - 1) / 2);

// Widening to double before subtracting keeps float rounding out of the difference. The result is
// the squared distance.
double Distance2(int u, int v) {
  double sum = 0;
  for (int c = 0; c < 3; ++c) {
    const double d = static_cast<double>(Vertex(u)[c]) - static_cast<double>(Vertex(v)[c]);
    sum += d * d;
  }
  return sum;
}

TEST(IcosahedronTest, VerticesAreTheCornersOfThreeGoldenRectangles) {
  // The rectangles (+-t, 0, +-1) and their two cyclic shifts, each corner once.
  std::set<Point> corners;
  for (const float a : {-kT, kT}) {
    for (const float b : {-1.0f, 1.0f}) {
      corners.insert({a, 0, b});
      corners.insert({0, b, a});
      corners.insert({b, a, 0});
    }
  }
  ASSERT_EQ(corners.size(), 12U);
  std::set<Point> vertices;
  for (int k = 1; k <= kVertexCount; ++k) vertices.insert(Vertex(k));
  // The comparison is exact, so the table must hold the same float as kT. A repeated vertex would
  // leave fewer than 12 points and fail too.
  EXPECT_EQ(vertices, corners);
}

TEST(IcosahedronTest, EdgesAndFacesFormAnIcosahedron) {
  const std::vector<Edge>& edges = Edges();
  const std::vector<Face>& faces = Faces();
  ASSERT_EQ(edges.size(), 30U);
  ASSERT_EQ(faces.size(), 20U);
  EXPECT_EQ(kVertexCount - static_cast<int>(edges.size()) + static_cast<int>(faces.size()), 2);
  EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()));
  EXPECT_TRUE(std::adjacent_find(edges.begin(), edges.end()) == edges.end());
  EXPECT_TRUE(std::is_sorted(faces.begin(), faces.end()));
  EXPECT_TRUE(std::adjacent_find(faces.begin(), faces.end()) == faces.end());

  // Every edge is 2t long, and every other pair of vertices at least 2 apart.
  const std::set<Edge> edge_set(edges.begin(), edges.end());
  for (int u = 1; u <= kVertexCount; ++u) {
    for (int v = u + 1; v <= kVertexCount; ++v) {
      SCOPED_TRACE(testing::Message() << u << "-" << v);
      if (edge_set.contains({u, v})) {
        // With t about 0.618, an edge's squared length is about 1.528, well below the 4 of the
        // next nearest pairs.
        EXPECT_NEAR(Distance2(u, v), 4.0 * kT * kT, 1e-6);
      } else {
        EXPECT_GE(Distance2(u, v), 4.0 - 1e-6);
      }
    }
  }

  // One slot more than there are vertices, so that vertex numbers index directly; slot 0 stays
  // unused.
  std::array<int, kVertexCount + 1> degree{};
  for (const auto& [u, v] : edges) {
    ASSERT_TRUE(1 <= u && u < v && v <= kVertexCount);
    ++degree[u];
    ++degree[v];
  }
  for (int k = 1; k <= kVertexCount; ++k) EXPECT_EQ(degree[k], 5) << "vertex " << k;

  // Each face is bounded by three edges, and each edge borders two faces.
  std::map<Edge, int> faces_at;
  for (const auto& [u, v, w] : faces) {
    ASSERT_TRUE(u < v && v < w);
    // Because u < v < w, each side is already in ascending order, as the keys of edge_set are.
    for (const Edge side : {Edge{u, v}, Edge{v, w}, Edge{u, w}}) {
      EXPECT_TRUE(edge_set.contains(side)) << side[0] << "-" << side[1];
      ++faces_at[side];
    }
  }
  for (const Edge& e : edges) EXPECT_EQ(faces_at[e], 2) << e[0] << "-" << e[1];
}

}  // namespace
}  // namespace ico::geometry
