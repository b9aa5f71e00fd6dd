#include "print/paper/icosahedron_view.h"

#include <cmath>

namespace ico::print {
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
double Distance2(const Vec3& a, const Vec3& b) {
  const Vec3 d{a.x - b.x, a.y - b.y, a.z - b.z};
  return Dot(d, d);
}

// Neighbouring vertices are 2t apart; the next nearest are 2 apart, so a loose tolerance
// tells them apart safely.
bool Adjacent(const Vec3& a, const Vec3& b) {
  const double t = IcosahedronVertices()[0].x;
  return std::abs(Distance2(a, b) - 4.0 * t * t) < 0.1;
}

}  // namespace

const std::array<Vec3, 12>& IcosahedronVertices() {
  static const std::array<Vec3, 12> vertices = [] {
    const double t = 0.618034f;  // single precision, as the program holds it
    return std::array<Vec3, 12>{{
        {t, 0, 1},    // 1
        {-t, 0, 1},   // 2
        {0, 1, t},    // 3
        {1, t, 0},    // 4
        {1, -t, 0},   // 5
        {0, -1, t},   // 6
        {-1, t, 0},   // 7
        {0, 1, -t},   // 8
        {t, 0, -1},   // 9
        {0, -1, -t},  // 10
        {-1, -t, 0},  // 11
        {-t, 0, -1},  // 12
    }};
  }();
  return vertices;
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

IcosahedronView ViewIcosahedron(const ViewBasis& view) {
  const auto& v = IcosahedronVertices();
  IcosahedronView result;
  for (std::size_t i = 0; i < v.size(); ++i) result.vertices[i] = Project(view, v[i]);

  // The faces are the triangles of mutually adjacent vertices; the solid is convex and
  // centred on the origin, so a face looks at the viewer when its centroid does.
  std::vector<std::array<std::size_t, 3>> faces;
  std::vector<bool> faces_viewer;
  for (std::size_t i = 0; i < 12; ++i) {
    for (std::size_t j = i + 1; j < 12; ++j) {
      if (!Adjacent(v[i], v[j])) continue;
      for (std::size_t k = j + 1; k < 12; ++k) {
        if (!Adjacent(v[i], v[k]) || !Adjacent(v[j], v[k])) continue;
        faces.push_back({i, j, k});
        faces_viewer.push_back(Dot(Add(Add(v[i], v[j]), v[k]), view.toward_viewer) > 0);
      }
    }
  }

  for (std::size_t i = 0; i < 12; ++i) {
    for (std::size_t j = i + 1; j < 12; ++j) {
      if (!Adjacent(v[i], v[j])) continue;
      bool seen = false;
      for (std::size_t f = 0; f < faces.size(); ++f) {
        const auto& face = faces[f];
        const bool has_i = face[0] == i || face[1] == i || face[2] == i;
        const bool has_j = face[0] == j || face[1] == j || face[2] == j;
        if (has_i && has_j && faces_viewer[f]) seen = true;
      }
      result.edges.push_back({static_cast<int>(i + 1), static_cast<int>(j + 1), !seen});
    }
  }

  // Cube edges join corners that differ in one coordinate.
  for (int corner = 0; corner < 8; ++corner) {
    for (int axis = 0; axis < 3; ++axis) {
      if (corner & (1 << axis)) continue;
      const int other = corner | (1 << axis);
      const auto point = [](int c) {
        return Vec3{c & 1 ? 1.0 : -1.0, c & 2 ? 1.0 : -1.0, c & 4 ? 1.0 : -1.0};
      };
      result.cube_edges.push_back({Project(view, point(corner)), Project(view, point(other))});
    }
  }
  return result;
}

}  // namespace ico::print
