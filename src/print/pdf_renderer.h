#pragma once

#include <cstddef>

#include "print/page.h"
#include "print/pdf_document.h"

namespace ico::print {

/// Lays pages out as the printer puts them on paper: US Letter (taller only for a form longer
/// than 11 inches), 6 lines per inch, Courier at the line's pitch, each character in its column.
class PdfRenderer : public PageSink {
 public:
  /// Pages beyond `max_pages` are counted but not drawn, which bounds the memory the library
  /// holds until the document is saved.
  PdfRenderer(PdfDocument& document, std::size_t max_pages);
  void AddPage(const Page& page) override;

  std::size_t pages_drawn() const { return pages_drawn_; }
  std::size_t pages_dropped() const { return pages_dropped_; }

 private:
  PdfDocument& document_;
  HPDF_Font courier_;
  std::size_t max_pages_;
  std::size_t pages_drawn_ = 0;
  std::size_t pages_dropped_ = 0;
};

/// Geometry of the printed page, in points.
inline constexpr double kLineHeight = kPointsPerInch / 6.0;
/// Three pica columns from the left edge: the 8-inch line stays on the sheet, and a pica page
/// keeps whole columns from the edge, so text tools find its characters on an exact grid.
inline constexpr double kLeftMargin = 0.3 * kPointsPerInch;

}  // namespace ico::print
