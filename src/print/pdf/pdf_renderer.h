#pragma once

#include <cstddef>

#include "print/paper/page.h"
#include "print/paper/sheet.h"
#include "print/pdf/pdf_document.h"

namespace ico::print {

/// How the PDF's pages look: the paper, and whether each carries "page n of N" below the
/// printable area, where N is the number of pages the document will hold.
struct PdfLayout {
  Paper paper = kA4;
  bool page_numbers = false;
  std::size_t total_pages = 0;
};

/// Lays pages out as the printer puts them on the sheet (see PlaceOnSheet): 6 lines per
/// inch, Courier at the line's pitch, each character in its column.
class PdfRenderer : public PageSink {
 public:
  /// Pages beyond `max_pages` are counted but not drawn, which bounds the memory the library
  /// holds until the document is saved.
  PdfRenderer(PdfDocument& document, const PdfLayout& layout, std::size_t max_pages);
  void AddPage(const Page& page) override;

  std::size_t pages_drawn() const { return pages_drawn_; }
  std::size_t pages_dropped() const { return pages_dropped_; }

 private:
  void NumberPage(HPDF_Page pdf_page, const SheetPlacement& sheet);

  PdfDocument& document_;
  PdfLayout layout_;
  HPDF_Font courier_;
  HPDF_Font helvetica_;
  std::size_t max_pages_;
  std::size_t pages_drawn_ = 0;
  std::size_t pages_dropped_ = 0;
};

}  // namespace ico::print
