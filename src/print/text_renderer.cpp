/*
 * Gathers a page into one string and hands it to write_ in a single call; a line of spaces only
 * leaves just its newline.
 */
#include "print/text_renderer.h"

#include <string>

namespace ico::print {

void TextRenderer::AddPage(const Page& page) {
  std::string text;
  if (!first_page_) text.append(kPageSeparator).append("\n");
  first_page_ = false;
  for (const PrintedLine& line : page.lines) {
    const std::size_t end = line.cells.find_last_not_of(' ');
    if (end != std::string::npos) text.append(line.cells, 0, end + 1);
    text += '\n';
  }
  write_(text);
}

}  // namespace ico::print
