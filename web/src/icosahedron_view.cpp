// The numbered icosahedron in its cube as the page's drawing shows it (web/page/
// icosahedron_drawing.js), for the vertices at rest or wherever the panel has moved them. The
// print view's module and the panel's both link it, so the page draws the icosahedron from one
// geometry in both places.

#include <emscripten.h>

#include <string>

#include "decimal_text.h"
#include "print/paper/icosahedron_view.h"
#include "text/json.h"

namespace {

using ico::text::JsonWriter;

void WritePoint(JsonWriter& json, const ico::geometry::Point2& p) {
  json.BeginArray()
      .String(ico::web::DecimalText(p.x))
      .String(ico::web::DecimalText(p.y))
      .EndArray();
}

void WritePosition(JsonWriter& json, const ico::geometry::Vec3& p) {
  using ico::web::DecimalText;
  json.BeginArray()
      .String(DecimalText(p.x))
      .String(DecimalText(p.y))
      .String(DecimalText(p.z))
      .EndArray();
}

// {"positions": [[x, y, z] for vertices 1..12], "vertices": [[x, y] in the view, likewise],
// "edges": [[a, b, hidden] x 30], "cube": [[[x, y], [x, y]] x 12]}, y pointing up.
std::string ViewJson(const ico::geometry::Positions& positions,
                     const ico::print::IcosahedronView& view) {
  JsonWriter json;
  json.BeginObject().Key("positions").BeginArray();
  for (const auto& p : positions) WritePosition(json, p);
  json.EndArray().Key("vertices").BeginArray();
  for (const auto& p : view.vertices) WritePoint(json, p);
  json.EndArray().Key("edges").BeginArray();
  for (const auto& e : view.edges)
    json.BeginArray().Number(e.a).Number(e.b).Bool(e.hidden).EndArray();
  json.EndArray().Key("cube").BeginArray();
  for (const auto& s : view.cube_edges) {
    json.BeginArray();
    WritePoint(json, s.from);
    WritePoint(json, s.to);
    json.EndArray();
  }
  return json.EndArray().EndObject().text();
}

std::string g_view;  // read by the page right after the call

}  // namespace

extern "C" {

/// The oblique view of the icosahedron as JSON: at rest when `positions` is null, else with
/// vertex k at (x, y, z) = positions[3k - 3 .. 3k - 1].
EMSCRIPTEN_KEEPALIVE const char* ico_icosahedron_view(const double* positions) {
  ico::geometry::Positions moved = ico::geometry::RestPositions();
  if (positions != nullptr) {
    for (std::size_t k = 0; k < moved.size(); ++k) {
      moved[k] = {positions[3 * k], positions[3 * k + 1], positions[3 * k + 2]};
    }
  }
  g_view = ViewJson(moved, ico::print::ViewIcosahedron(ico::geometry::ObliqueView(), moved));
  return g_view.c_str();
}

}  // extern "C"
