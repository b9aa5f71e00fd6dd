/*
 * Turns the solid and its surrounding cube into flat data for a drawing, with points projected and
 * each edge flagged hidden or visible. The flag at index e belongs to the edge at index e, so both
 * lists must keep one order.
 */
#include "print/paper/icosahedron_view.h"

namespace ico::print {

IcosahedronView ViewIcosahedron(const geometry::ViewBasis& view,
                                const geometry::Positions& positions) {
  using geometry::Project;
  IcosahedronView result;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    result.vertices[i] = Project(view, positions[i]);
  }

  const std::vector<bool> hidden = geometry::HiddenEdges(view, positions);
  const std::vector<geometry::Edge>& edges = geometry::Edges();
  for (std::size_t e = 0; e < edges.size(); ++e) {
    result.edges.push_back({edges[e][0], edges[e][1], hidden[e]});
  }

  // Cube edges join corners that differ in one coordinate.
  for (int corner = 0; corner < 8; ++corner) {
    for (int axis = 0; axis < 3; ++axis) {
      // Takes a cube edge only from the end whose bit is clear: corner 0 pairs with 2 along axis
      // 1, and corner 2 skips that axis, leaving 8 * 3 / 2 = 12 edges.
      if (corner & (1 << axis)) continue;
      const int other = corner | (1 << axis);
      const auto point = [](int c) {
        return geometry::Vec3{c & 1 ? 1.0 : -1.0, c & 2 ? 1.0 : -1.0, c & 4 ? 1.0 : -1.0};
      };
      result.cube_edges.push_back({Project(view, point(corner)), Project(view, point(other))});
    }
  }
  return result;
}

IcosahedronView ViewIcosahedron() {
  return ViewIcosahedron(geometry::ObliqueView(), geometry::RestPositions());
}

}  // namespace ico::print
