#pragma once

#include <array>
#include <vector>

#include "geometry/icosahedron.h"

namespace ico::geometry {

/// A point or a direction in space, in double precision.
struct Vec3 {
  double x = 0, y = 0, z = 0;
};

/// A point of the view's plane.
struct Point2 {
  double x = 0, y = 0;
};

/// Where each vertex is: vertex k at element k - 1.
using Positions = std::array<Vec3, kVertexCount>;

/// The vertices where they are at rest.
Positions RestPositions();

/// An orthographic view: screen axes `right` and `up`, and `toward_viewer`, all unit and
/// mutually perpendicular (right x up = toward_viewer).
struct ViewBasis {
  Vec3 right, up, toward_viewer;
};

/// The oblique view the drawings use: general enough that no two vertices or edges coincide.
ViewBasis ObliqueView();

/// The point's coordinates in the view, in the units of the cube.
Point2 Project(const ViewBasis& view, const Vec3& point);

/// For each edge of Edges(), whether it is hidden with the vertices at `positions`: both faces
/// that meet at it face away from the viewer.
std::vector<bool> HiddenEdges(const ViewBasis& view, const Positions& positions);

}  // namespace ico::geometry
