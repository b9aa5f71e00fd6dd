// The printout viewer of the web page: the printer's paper model turns the bytes of LPT1.PRN
// into pages, which the page lays out for the browser's own Print or Save as PDF; and the
// numbered icosahedron in its cube as SVG.

#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "print/paper/escp_interpreter.h"
#include "print/paper/icosahedron_view.h"
#include "print/paper/page.h"
#include "print/paper/sheet.h"
#include "text/json.h"

namespace {

using ico::print::Page;
using ico::print::Pitch;

// Lengths for the page, in hundredths of a point.
std::int64_t Hundredths(double points) { return std::llround(points * 100); }

// One printout laid out slice by slice, so the page can show its progress and stay responsive
// however long the printout is: each slice of bytes gives back the pages it finished, as JSON
// [{"height", "caption", "lines": [{"cells": "...", "condensed": false}, ...]}, ...], every
// length in hundredths of a point and the caption the page's first line of text (PageCaption).
class SlicedLayout : public ico::print::PageSink {
 public:
  explicit SlicedLayout(const ico::print::Paper& paper) : paper_(paper), printer_(*this) {
    pages_.BeginArray();
  }

  // The sheet's measures: {"width", "lineHeight", "topMargin", "leftMargin", "picaColumn",
  // "condensedColumn"}.
  std::string Sheet() const {
    using namespace ico::print;
    ico::text::JsonWriter json;
    json.BeginObject();
    json.Key("width").Number(Hundredths(paper_.width));
    json.Key("lineHeight").Number(Hundredths(kLineHeight));
    json.Key("topMargin").Number(Hundredths(kTopMargin));
    json.Key("leftMargin").Number(Hundredths(LeftMargin(paper_)));
    json.Key("picaColumn").Number(Hundredths(ColumnWidth(Pitch::kPica)));
    json.Key("condensedColumn").Number(Hundredths(ColumnWidth(Pitch::kCondensed)));
    return json.EndObject().text();
  }

  std::string Feed(std::span<const std::uint8_t> bytes) {
    printer_.Feed(bytes);
    return TakePages();
  }
  std::string Finish() {
    printer_.Finish();
    return TakePages();
  }

  void AddPage(const Page& page) override {
    pages_.BeginObject()
        .Key("height")
        .Number(Hundredths(ico::print::PlaceOnSheet(paper_, page).height))
        .Key("caption")
        .Bytes(ico::print::PageCaption(page))
        .Key("lines")
        .BeginArray();
    for (const auto& line : page.lines) {
      pages_.BeginObject()
          .Key("cells")
          .Bytes(line.cells)
          .Key("condensed")
          .Bool(line.pitch == Pitch::kCondensed)
          .EndObject();
    }
    pages_.EndArray().EndObject();
  }

 private:
  std::string TakePages() {
    std::string json = pages_.EndArray().text();
    pages_ = ico::text::JsonWriter();
    pages_.BeginArray();
    return json;
  }

  ico::print::Paper paper_;
  ico::print::EscpInterpreter printer_;
  ico::text::JsonWriter pages_;  // an open array of the pages finished since the last slice
};

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string SvgLine(const ico::print::Point2& from, const ico::print::Point2& to,
                    const char* css_class) {
  return "<line class=\"" + std::string(css_class) + "\" x1=\"" + Number(from.x) + "\" y1=\"" +
         Number(-from.y) + "\" x2=\"" + Number(to.x) + "\" y2=\"" + Number(-to.y) + "\"/>";
}

// Drawn in the units of the cube, y pointing up as in the view; the page scales the picture.
std::string IcosahedronSvg() {
  using namespace ico::print;
  const IcosahedronView view = ViewIcosahedron(ObliqueView());
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-2 -2 4 4\" role=\"img\" "
      "aria-label=\"An icosahedron inscribed in a cube, its twelve vertices numbered\">";
  for (const Segment& s : view.cube_edges) svg += SvgLine(s.from, s.to, "cube");
  for (const bool hidden : {true, false}) {  // hidden edges first, so visible ones lie over them
    for (const ViewEdge& e : view.edges) {
      if (e.hidden == hidden) {
        svg += SvgLine(view.vertices[e.a - 1], view.vertices[e.b - 1], hidden ? "hidden" : "edge");
      }
    }
  }
  // Each number sits just outside its vertex, away from the centre of the drawing.
  constexpr double kLabelDistance = 0.16;
  for (std::size_t i = 0; i < view.vertices.size(); ++i) {
    const Point2 v = view.vertices[i];
    const double length = std::max(std::hypot(v.x, v.y), 1e-9);
    svg += "<circle class=\"vertex\" cx=\"" + Number(v.x) + "\" cy=\"" + Number(-v.y) +
           "\" r=\"0.03\"/>";
    svg += "<text x=\"" + Number(v.x + kLabelDistance * v.x / length) + "\" y=\"" +
           Number(-(v.y + kLabelDistance * v.y / length)) + "\">" + std::to_string(i + 1) +
           "</text>";
  }
  return svg + "</svg>";
}

std::string g_result;                  // read by the page right after the call
std::optional<SlicedLayout> g_layout;  // the printout being laid out

}  // namespace

extern "C" {

/// Starts laying out a printout on the paper called `paper` ("a4" or "letter"; Letter for any
/// other name), in place of any layout not finished; gives the sheet's measures as JSON.
EMSCRIPTEN_KEEPALIVE const char* ico_layout_begin(const char* paper) {
  g_layout.emplace(ico::print::PaperNamed(paper).value_or(ico::print::kLetter));
  g_result = g_layout->Sheet();
  return g_result.c_str();
}

/// The next `length` bytes of the printout: the pages they finished, as JSON.
EMSCRIPTEN_KEEPALIVE const char* ico_layout_feed(const std::uint8_t* bytes, std::size_t length) {
  g_result = g_layout->Feed(std::span<const std::uint8_t>(bytes, length));
  return g_result.c_str();
}

/// The end of the printout: its last pages, as JSON.
EMSCRIPTEN_KEEPALIVE const char* ico_layout_finish() {
  g_result = g_layout->Finish();
  g_layout.reset();
  return g_result.c_str();
}

/// The numbered icosahedron in its cube, as an SVG document.
EMSCRIPTEN_KEEPALIVE const char* ico_icosahedron_svg() {
  g_result = IcosahedronSvg();
  return g_result.c_str();
}

}  // extern "C"
