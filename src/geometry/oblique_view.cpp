#include "geometry/oblique_view.h"

#include <algorithm>
#include <cmath>

namespace ico::geometry {
namespace {

Vec3 Add(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 Unit(const Vec3& v) {
  const double length = std::sqrt(Dot(v, v));
  return {v.x / length, v.y / length, v.z / length};
}

bool Contains(const Face& face, int vertex) {
  return std::find(face.begin(), face.end(), vertex) != face.end();
}

}  // namespace

Positions RestPositions() {
  Positions positions;
  for (int k = 1; k <= kVertexCount; ++k) {
    const Point& p = Vertex(k);
    positions[k - 1] = {p[0], p[1], p[2]};
  }
  return positions;
}

ViewBasis ObliqueView() {
  // Seen from a little above and to the side of the x axis, with z up: every vertex and
  // every edge stands apart, and the labels of front and back vertices do not collide.
  const Vec3 toward_viewer = Unit({1.0, 0.12, 0.4});
  const Vec3 right = Unit(Cross({0, 0, 1}, toward_viewer));
  const Vec3 up = Cross(toward_viewer, right);
  return {right, up, toward_viewer};
}

Point2 Project(const ViewBasis& view, const Vec3& point) {
  return {Dot(point, view.right), Dot(point, view.up)};
}

std::vector<bool> HiddenEdges(const ViewBasis& view, const Positions& positions) {
  // The solid is convex and centred on the origin, turned or mirrored about it, so a face
  // looks at the viewer when its centroid does.
  const std::vector<Face>& faces = Faces();
  std::vector<bool> facing_viewer;
  for (const Face& face : faces) {
    const Vec3 sum =
        Add(Add(positions[face[0] - 1], positions[face[1] - 1]), positions[face[2] - 1]);
    facing_viewer.push_back(Dot(sum, view.toward_viewer) > 0);
  }
  std::vector<bool> hidden;
  for (const auto& [a, b] : Edges()) {
    bool seen = false;
    for (std::size_t f = 0; f < faces.size(); ++f) {
      if (facing_viewer[f] && Contains(faces[f], a) && Contains(faces[f], b)) seen = true;
    }
    hidden.push_back(!seen);
  }
  return hidden;
}

}  // namespace ico::geometry
