#include "print/pdf_renderer.h"

#include <algorithm>
#include <string>

namespace ico::print {
namespace {

// Courier's glyphs advance 600/1000 of the font size.
constexpr double kCourierAdvance = 0.6;
// The baseline sits this far above the bottom of its 12-point line, leaving room for descenders.
constexpr double kBaselineRaise = 3.0;

double ColumnWidth(Pitch pitch) { return kPointsPerInch / CharactersPerInch(pitch); }

}  // namespace

PdfRenderer::PdfRenderer(PdfDocument& document, std::size_t max_pages)
    : document_(document), courier_(document.Font("Courier")), max_pages_(max_pages) {}

void PdfRenderer::AddPage(const Page& page) {
  if (pages_drawn_ >= max_pages_) {
    ++pages_dropped_;
    return;
  }
  const double height = std::max(kLetterHeight, page.form_lines * kLineHeight);
  HPDF_Page pdf_page = document_.AddPage(kLetterWidth, height);
  ++pages_drawn_;

  HPDF_Page_BeginText(pdf_page);
  std::string run;
  for (std::size_t row = 0; row < page.lines.size(); ++row) {
    const PrintedLine& line = page.lines[row];
    const double column_width = ColumnWidth(line.pitch);
    HPDF_Page_SetFontAndSize(pdf_page, courier_, static_cast<HPDF_REAL>(column_width / kCourierAdvance));
    const double baseline = height - static_cast<double>(row + 1) * kLineHeight + kBaselineRaise;
    // Each run of characters is set at its own column; Courier's fixed advance keeps every
    // character of the run in its column too.
    std::size_t start = line.cells.find_first_not_of(' ');
    while (start != std::string::npos) {
      std::size_t end = line.cells.find(' ', start);
      if (end == std::string::npos) end = line.cells.size();
      run.assign(line.cells, start, end - start);
      HPDF_Page_TextOut(pdf_page, static_cast<HPDF_REAL>(kLeftMargin + static_cast<double>(start) * column_width),
                        static_cast<HPDF_REAL>(baseline), run.c_str());
      start = line.cells.find_first_not_of(' ', end);
    }
  }
  HPDF_Page_EndText(pdf_page);
  document_.Check();
}

}  // namespace ico::print
