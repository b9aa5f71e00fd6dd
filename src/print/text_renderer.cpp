#include "print/text_renderer.h"

namespace ico::print {

void TextRenderer::AddPage(const Page& page) {
  if (!first_page_) out_ << kPageSeparator << '\n';
  first_page_ = false;
  for (const PrintedLine& line : page.lines) {
    const std::size_t end = line.cells.find_last_not_of(' ');
    if (end != std::string::npos) out_.write(line.cells.data(), static_cast<std::streamsize>(end + 1));
    out_ << '\n';
  }
}

}  // namespace ico::print
