/*
 * Finds a paper by name and works out how tall its sheet must be to hold a page.
 */
#include "print/paper/sheet.h"

#include <algorithm>
#include <cctype>

namespace ico::print {

std::optional<Paper> PaperNamed(std::string_view name) {
  for (const Paper& paper : {kA4, kLetter}) {
    if (std::equal(
            name.begin(), name.end(), paper.name.begin(), paper.name.end(),
            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
      return paper;
    }
  }
  return std::nullopt;
}

SheetPlacement PlaceOnSheet(const Paper& paper, const Page& page) {
  // 66 printed lines end at 12 + 66 * 12 = 804 points, so letter paper (792) grows to 816 and the
  // printable area ends at 804.
  const double printed_bottom = kTopMargin + static_cast<double>(page.lines.size()) * kLineHeight;
  const double height = std::max(paper.height, printed_bottom + kBottomMargin);
  const double form_bottom = kTopMargin + page.PrintableLines() * kLineHeight;
  return {
      .height = height,
      .printable_bottom = std::max(std::min(form_bottom, height - kBottomMargin), printed_bottom)};
}

}  // namespace ico::print
