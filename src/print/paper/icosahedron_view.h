#pragma once

#include <array>
#include <vector>

#include "geometry/oblique_view.h"

namespace ico::print {

/// An edge between vertices `a` < `b` (numbered 1-12), hidden when both faces that meet at
/// it face away from the viewer.
struct ViewEdge {
  int a = 0, b = 0;
  bool hidden = false;
};

struct Segment {
  geometry::Point2 from, to;
};

/// What a drawing shows: the projected vertices (element 0 is vertex 1), the 30 edges and
/// the 12 edges of the cube [-1, 1]^3, which stays where it is when the vertices move.
struct IcosahedronView {
  std::array<geometry::Point2, geometry::kVertexCount> vertices;
  std::vector<ViewEdge> edges;
  std::vector<Segment> cube_edges;
};

/// The icosahedron in `view` with its vertices at `positions`.
IcosahedronView ViewIcosahedron(const geometry::ViewBasis& view,
                                const geometry::Positions& positions);

/// The icosahedron at rest in the oblique view.
IcosahedronView ViewIcosahedron();

}  // namespace ico::print
