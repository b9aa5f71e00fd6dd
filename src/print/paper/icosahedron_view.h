#pragma once

#include <array>
#include <vector>

namespace ico::print {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

struct Point2 {
  double x = 0, y = 0;
};

/// The twelve numbered vertices (element 0 is vertex 1), in single precision as the program
/// holds them: the points (+-t, 0, +-1), (0, +-1, +-t), (+-1, +-t, 0) with t = 0.618034.
const std::array<Vec3, 12>& IcosahedronVertices();

/// An orthographic view: screen axes `right` and `up`, and `toward_viewer`, all unit and
/// mutually perpendicular (right x up = toward_viewer).
struct ViewBasis {
  Vec3 right, up, toward_viewer;
};

/// The oblique view the drawing uses: general enough that no two vertices or edges coincide.
ViewBasis ObliqueView();

/// The point's screen coordinates in the view, in the units of the cube.
Point2 Project(const ViewBasis& view, const Vec3& point);

/// An edge between vertices `a` < `b` (numbered 1-12), hidden when both faces that meet at
/// it face away from the viewer.
struct ViewEdge {
  int a = 0, b = 0;
  bool hidden = false;
};

struct Segment {
  Point2 from, to;
};

/// What the drawing shows: the projected vertices (element 0 is vertex 1), the 30 edges and
/// the 12 edges of the cube [-1, 1]^3.
struct IcosahedronView {
  std::array<Point2, 12> vertices;
  std::vector<ViewEdge> edges;
  std::vector<Segment> cube_edges;
};

IcosahedronView ViewIcosahedron(const ViewBasis& view);

}  // namespace ico::print
