#include "print/pdf/pdf_renderer.h"

#include <string>

namespace ico::print {
namespace {

// Courier's glyphs advance 600/1000 of the font size.
constexpr double kCourierAdvance = 0.6;
// The baseline sits this far above the bottom of its line, leaving room for descenders.
constexpr double kBaselineRaise = 3.0;
constexpr double kPageNumberSize = 8.0;

}  // namespace

PdfRenderer::PdfRenderer(PdfDocument& document, const PdfLayout& layout, std::size_t max_pages)
    : document_(document),
      layout_(layout),
      courier_(document.Font("Courier")),
      helvetica_(document.Font("Helvetica")),
      max_pages_(max_pages) {}

void PdfRenderer::AddPage(const Page& page) {
  if (pages_drawn_ >= max_pages_) {
    ++pages_dropped_;
    return;
  }
  const SheetPlacement sheet = PlaceOnSheet(layout_.paper, page);
  HPDF_Page pdf_page = document_.AddPage(layout_.paper.width, sheet.height);
  ++pages_drawn_;

  const double left = LeftMargin(layout_.paper);
  HPDF_Page_BeginText(pdf_page);
  std::string run;
  for (std::size_t row = 0; row < page.lines.size(); ++row) {
    const PrintedLine& line = page.lines[row];
    const double column_width = ColumnWidth(line.pitch);
    HPDF_Page_SetFontAndSize(pdf_page, courier_,
                             static_cast<HPDF_REAL>(column_width / kCourierAdvance));
    const double baseline =
        sheet.height - kTopMargin - static_cast<double>(row + 1) * kLineHeight + kBaselineRaise;
    // Each run of characters is set at its own column; Courier's fixed advance keeps every
    // character of the run in its column too.
    std::size_t start = line.cells.find_first_not_of(' ');
    while (start != std::string::npos) {
      std::size_t end = line.cells.find(' ', start);
      if (end == std::string::npos) end = line.cells.size();
      run.assign(line.cells, start, end - start);
      HPDF_Page_TextOut(pdf_page,
                        static_cast<HPDF_REAL>(left + static_cast<double>(start) * column_width),
                        static_cast<HPDF_REAL>(baseline), run.c_str());
      start = line.cells.find_first_not_of(' ', end);
    }
  }
  HPDF_Page_EndText(pdf_page);
  if (layout_.page_numbers) NumberPage(pdf_page, sheet);
  document_.Check();
}

void PdfRenderer::NumberPage(HPDF_Page pdf_page, const SheetPlacement& sheet) {
  // Centred in the space between the printable area and the bottom edge, so the number
  // never meets anything the printer printed.
  const std::string label =
      "page " + std::to_string(pages_drawn_) + " of " + std::to_string(layout_.total_pages);
  HPDF_Page_SetFontAndSize(pdf_page, helvetica_, static_cast<HPDF_REAL>(kPageNumberSize));
  const double width = HPDF_Page_TextWidth(pdf_page, label.c_str());
  const double middle_from_bottom = (sheet.height - sheet.printable_bottom) / 2;
  HPDF_Page_BeginText(pdf_page);
  HPDF_Page_TextOut(
      pdf_page, static_cast<HPDF_REAL>((layout_.paper.width - width) / 2),
      static_cast<HPDF_REAL>(middle_from_bottom - kHelveticaCapHeight * kPageNumberSize / 2),
      label.c_str());
  HPDF_Page_EndText(pdf_page);
}

}  // namespace ico::print
