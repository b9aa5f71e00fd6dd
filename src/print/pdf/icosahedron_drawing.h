#pragma once

#include "print/paper/icosahedron_view.h"
#include "print/paper/sheet.h"
#include "print/pdf/pdf_document.h"

namespace ico::print {

/// The line under the drawing that explains the symbols of the elements.
inline constexpr char kSymbolLegend[] =
    "two numbers: an edge, the two-fold axis through its midpoint; three numbers: a face; "
    "a-b: the five-fold axis through vertices a and b";

/// Where the view lands on the sheet: page point = centre + scale * view point.
struct DrawingPlacement {
  double scale = 0;
  geometry::Point2 centre;

  geometry::Point2 ToPage(const geometry::Point2& p) const {
    return {centre.x + scale * p.x, centre.y + scale * p.y};
  }
};

/// The placement that fits the cube of `view` into the upper part of the page.
DrawingPlacement PlaceDrawing(const IcosahedronView& view, const Paper& paper);

/// Draws the numbered icosahedron in its cube on a new page of the paper, with the legend
/// under it; throws PdfError.
void DrawIcosahedron(PdfDocument& document, const IcosahedronView& view, const Paper& paper);

}  // namespace ico::print
