/*
 * Draws a projected icosahedron on a PDF page of its own, scaled and placed by the cube around it.
 * Later strokes and fills cover earlier ones, so the order is cube, hidden edges, visible edges,
 * vertex dots, then labels on white patches. Colour, line width, dash and font stay set on the
 * page until changed, so each step sets what it needs. The document is checked once, after the
 * last drawing call.
 */
#include "print/pdf/icosahedron_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace ico::print {
namespace {

constexpr double kDrawingWidth = 480;   // points available for the cube across
constexpr double kDrawingHeight = 520;  // and down
constexpr double kDrawingTopMargin = 60;
constexpr double kLabelSize = 12;
constexpr double kLabelDistance = 12;        // from the vertex to the centre of its label
constexpr double kLegendGap = 36;            // from the bottom of the cube to the legend
constexpr double kLegendWidth = kLineWidth;  // the printer's line

void Line(HPDF_Page page, const geometry::Point2& from, const geometry::Point2& to) {
  HPDF_Page_MoveTo(page, static_cast<HPDF_REAL>(from.x), static_cast<HPDF_REAL>(from.y));
  HPDF_Page_LineTo(page, static_cast<HPDF_REAL>(to.x), static_cast<HPDF_REAL>(to.y));
  HPDF_Page_Stroke(page);
}

struct Box {
  // An empty box is inside out, so the first point added sets all four sides.
  double left = std::numeric_limits<double>::max(), right = -std::numeric_limits<double>::max();
  double bottom = std::numeric_limits<double>::max(), top = -std::numeric_limits<double>::max();
  void Add(const geometry::Point2& p) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
  }
};

// Measures the cube and not the vertices: it depends on the view alone, so moving the vertices
// changes neither the scale nor the legend's place.
Box CubeBox(const IcosahedronView& view) {
  Box box;
  for (const Segment& s : view.cube_edges) {
    box.Add(s.from);
    box.Add(s.to);
  }
  return box;
}

}  // namespace

DrawingPlacement PlaceDrawing(const IcosahedronView& view, const Paper& paper) {
  const Box box = CubeBox(view);
  // The tighter direction decides: a box 3 wide and 3 high gives min(160, 173.3) = 160 points per
  // unit.
  const double scale =
      std::min(kDrawingWidth / (box.right - box.left), kDrawingHeight / (box.top - box.bottom));
  // Page y grows upwards from the bottom edge, so taking off the margin and the scaled top puts
  // the cube's top 60 points below the paper's top. Across, the box's middle lands on the paper's
  // middle, even when the box is not symmetric about 0.
  return {.scale = scale,
          .centre = {paper.width / 2 - scale * (box.left + box.right) / 2,
                     paper.height - kDrawingTopMargin - scale * box.top}};
}

void DrawIcosahedron(PdfDocument& document, const IcosahedronView& view, const Paper& paper) {
  const DrawingPlacement place = PlaceDrawing(view, paper);
  HPDF_Page page = document.AddPage(paper.width, paper.height);
  HPDF_Page_SetLineCap(page, HPDF_ROUND_END);

  // The cube only frames the solid, so it stays light.
  HPDF_Page_SetRGBStroke(page, 0.72f, 0.72f, 0.72f);
  HPDF_Page_SetLineWidth(page, 0.6f);
  for (const Segment& s : view.cube_edges) Line(page, place.ToPage(s.from), place.ToPage(s.to));

  const HPDF_UINT16 dash[] = {4, 3};
  HPDF_Page_SetRGBStroke(page, 0.25f, 0.25f, 0.25f);
  HPDF_Page_SetLineWidth(page, 0.8f);
  HPDF_Page_SetDash(page, dash, 2, 0);
  for (const ViewEdge& e : view.edges) {
    // Vertex numbers start at 1 and the array at 0, hence the - 1.
    if (e.hidden)
      Line(page, place.ToPage(view.vertices[e.a - 1]), place.ToPage(view.vertices[e.b - 1]));
  }
  // Back to solid lines; without this the visible edges would be dashed too.
  HPDF_Page_SetDash(page, nullptr, 0, 0);
  HPDF_Page_SetRGBStroke(page, 0, 0, 0);
  HPDF_Page_SetLineWidth(page, 1.4f);
  for (const ViewEdge& e : view.edges) {
    if (!e.hidden)
      Line(page, place.ToPage(view.vertices[e.a - 1]), place.ToPage(view.vertices[e.b - 1]));
  }

  HPDF_Page_SetRGBFill(page, 0, 0, 0);
  for (const geometry::Point2& v : view.vertices) {
    const geometry::Point2 p = place.ToPage(v);
    HPDF_Page_Circle(page, static_cast<HPDF_REAL>(p.x), static_cast<HPDF_REAL>(p.y), 2.2f);
    HPDF_Page_Fill(page);
  }

  // Each label sits outside its vertex, away from the centre of the drawing, on a white patch
  // so that no edge runs through its digits.
  HPDF_Font bold = document.Font("Helvetica-Bold");
  // The font has to be set before any label is measured, because the text width is taken at the
  // page's current font and size.
  HPDF_Page_SetFontAndSize(page, bold, static_cast<HPDF_REAL>(kLabelSize));
  const geometry::Point2 middle = place.ToPage({0, 0});
  for (std::size_t i = 0; i < view.vertices.size(); ++i) {
    const geometry::Point2 p = place.ToPage(view.vertices[i]);
    const double dx = p.x - middle.x, dy = p.y - middle.y;
    // A vertex projected onto the middle has no direction to move in; the floor avoids dividing by
    // zero and leaves its label centred on the vertex. Otherwise dx = 30 and dy = 40 give length
    // 50 and shift the label by 7.2 and 9.6 points.
    const double length = std::max(std::hypot(dx, dy), 1e-9);
    const geometry::Point2 centre{p.x + kLabelDistance * dx / length,
                                  p.y + kLabelDistance * dy / length};
    const std::string label = std::to_string(i + 1);
    const double width = HPDF_Page_TextWidth(page, label.c_str());
    // Text is placed by its baseline, so half the capital height below the centre sets the digits
    // in the middle of the patch.
    const double cap = kHelveticaCapHeight * kLabelSize;
    HPDF_Page_SetRGBFill(page, 1, 1, 1);
    HPDF_Page_Rectangle(page, static_cast<HPDF_REAL>(centre.x - width / 2 - 1.5),
                        static_cast<HPDF_REAL>(centre.y - cap / 2 - 1.5),
                        static_cast<HPDF_REAL>(width + 3), static_cast<HPDF_REAL>(cap + 3));
    HPDF_Page_Fill(page);
    // The fill colour also paints text, so it must return to black or the digits would vanish into
    // the patch.
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_BeginText(page);
    HPDF_Page_TextOut(page, static_cast<HPDF_REAL>(centre.x - width / 2),
                      static_cast<HPDF_REAL>(centre.y - cap / 2), label.c_str());
    HPDF_Page_EndText(page);
  }

  // The legend takes the largest size at which it stays one line across the 8-inch width.
  HPDF_Font regular = document.Font("Helvetica");
  double size = 11;
  HPDF_Page_SetFontAndSize(page, regular, static_cast<HPDF_REAL>(size));
  const double natural = HPDF_Page_TextWidth(page, kSymbolLegend);
  // Text width grows in proportion to size: a legend 640 points wide at 11 comes down to 11 * 576
  // / 640 = 9.9. A shorter one keeps 11.
  if (natural > kLegendWidth) size = size * kLegendWidth / natural;
  HPDF_Page_SetFontAndSize(page, regular, static_cast<HPDF_REAL>(size));
  const double width = HPDF_Page_TextWidth(page, kSymbolLegend);
  const Box box = CubeBox(view);
  const double legend_y = place.ToPage({0, box.bottom}).y - kLegendGap;
  HPDF_Page_BeginText(page);
  HPDF_Page_TextOut(page, static_cast<HPDF_REAL>((paper.width - width) / 2),
                    static_cast<HPDF_REAL>(legend_y), kSymbolLegend);
  HPDF_Page_EndText(page);
  document.Check();
}

}  // namespace ico::print
