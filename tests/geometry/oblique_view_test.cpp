/*
 * Checks the oblique drawing of the icosahedron: the axes of the view, the spread of the projected
 * vertices and the choice of hidden edges. The hidden edges are first compared with a fixed list
 * at rest, then, for moved positions, with a set derived here from face normals. Positions are
 * indexed from 0 while edges and faces name vertices from 1, hence the "- 1" in the lookups.
 */
#include "geometry/oblique_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>
#include <string>

namespace ico::geometry {
namespace {

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The flags run parallel to Edges(), so flag e belongs to edge e. Collecting the flagged edges in
// a set makes a failure name the edges that differ.
std::set<Edge> HiddenSet(const ViewBasis& view, const Positions& positions) {
  const std::vector<bool> hidden = HiddenEdges(view, positions);
  EXPECT_EQ(hidden.size(), Edges().size());
  std::set<Edge> set;
  for (std::size_t e = 0; e < hidden.size(); ++e) {
    if (hidden[e]) set.insert(Edges()[e]);
  }
  return set;
}

TEST(ObliqueViewTest, BasisIsOrthonormalAndRightHanded) {
  const ViewBasis view = ObliqueView();
  for (const Vec3& axis : {view.right, view.up, view.toward_viewer}) {
    EXPECT_NEAR(Dot(axis, axis), 1.0, 1e-12);
  }
  EXPECT_NEAR(Dot(view.right, view.up), 0.0, 1e-12);
  const Vec3 normal = Cross(view.right, view.up);
  // For unit vectors a dot product of 1 means the same direction; a left-handed basis would give
  // -1.
  EXPECT_NEAR(Dot(normal, view.toward_viewer), 1.0, 1e-12);
  EXPECT_GT(view.up.z, 0);  // z points up the drawing
}

TEST(ObliqueViewTest, NoTwoVerticesMeetInTheView) {
  const ViewBasis view = ObliqueView();
  const Positions rest = RestPositions();
  double closest = 10;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      const Point2 a = Project(view, rest[i]), b = Project(view, rest[j]);
      closest = std::min(closest, std::hypot(a.x - b.x, a.y - b.y));
    }
  }
  EXPECT_GT(closest, 0.2);  // a fifth of the cube's half-width
}

// The drawing at rest dashes the twelve edges at vertices 7, 11 and 12, the three turned away.
TEST(ObliqueViewTest, AtRestTheEdgesOfTheThreeBackVerticesAreHidden) {
  // Five edges meet at each of the three vertices, and 7-11, 7-12 and 11-12 are counted twice: 15
  // - 3 = 12.
  const std::set<Edge> expected = {{2, 7},  {2, 11}, {3, 7},  {6, 11},  {7, 8},   {7, 11},
                                   {7, 12}, {8, 12}, {9, 12}, {10, 11}, {10, 12}, {11, 12}};
  EXPECT_EQ(HiddenSet(ObliqueView(), RestPositions()), expected);
}

// Moved by a turn, a mirror or the inversion, an edge is hidden exactly when neither face at
// it has its outward normal toward the viewer.
TEST(ObliqueViewTest, HiddenEdgesFollowTheOutwardNormalsOfTheMovedFaces) {
  const ViewBasis view = ObliqueView();
  // Rotates p about an axis through the origin by Rodrigues' formula, which needs a unit axis. The
  // inner lambda captures by value because it outlives the call that makes it.
  const auto turn = [](const Vec3& axis, double angle) {
    return [=](const Vec3& p) {
      const double c = std::cos(angle), s = std::sin(angle), d = Dot(axis, p) * (1 - c);
      const Vec3 q = Cross(axis, p);
      return Vec3{p.x * c + q.x * s + axis.x * d, p.y * c + q.y * s + axis.y * d,
                  p.z * c + q.z * s + axis.z * d};
    };
  };
  struct Case {
    std::string name;
    std::function<Vec3(const Vec3&)> move;
  };
  const Case cases[] = {
      {"rest", [](const Vec3& p) { return p; }},
      {"a half turn about z", turn({0, 0, 1}, std::numbers::pi)},
      {"a fifth of a turn about x", turn({1, 0, 0}, 0.4 * std::numbers::pi)},
      {"a turn about the line of sight", turn(view.toward_viewer, 1.0)},
      {"the mirror z = 0",
       [](const Vec3& p) {
         return Vec3{p.x, p.y, -p.z};
       }},
      {"the inversion",
       [](const Vec3& p) {
         return Vec3{-p.x, -p.y, -p.z};
       }},
  };
  const std::set<Edge> at_rest = HiddenSet(view, RestPositions());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Positions moved = RestPositions();
    for (Vec3& p : moved) p = c.move(p);
    std::map<Edge, int> facing_viewer;
    // Starting each edge at 0 keeps those with no face toward the viewer in the map; these are the
    // ones expected to be hidden.
    for (const Edge& e : Edges()) facing_viewer[e] = 0;
    for (const auto& [u, v, w] : Faces()) {
      Vec3 normal = Cross(Minus(moved[v - 1], moved[u - 1]), Minus(moved[w - 1], moved[u - 1]));
      // Faces list their vertices in ascending order, so the cross product may point inward, and a
      // mirror or inversion flips it again. The solid is centred on the origin, so an outward
      // normal has a positive dot product with a corner of its face.
      if (Dot(normal, moved[u - 1]) < 0) normal = {-normal.x, -normal.y, -normal.z};
      const double toward = Dot(normal, view.toward_viewer);
      // Near zero, rounding could decide the sign and with it the expected set.
      ASSERT_GT(std::abs(toward), 1e-3);  // no face seen edge-on
      if (toward > 0) {
        for (const Edge side : {Edge{u, v}, Edge{v, w}, Edge{u, w}}) ++facing_viewer[side];
      }
    }
    std::set<Edge> expected;
    for (const auto& [edge, count] : facing_viewer) {
      if (count == 0) expected.insert(edge);
    }
    const std::set<Edge> hidden = HiddenSet(view, moved);
    EXPECT_EQ(hidden, expected);
    // Turning about the line of sight moves no face toward the viewer or away.
    if (c.name == "a turn about the line of sight") {
      EXPECT_EQ(hidden, at_rest);
    }
  }
}

}  // namespace
}  // namespace ico::geometry
