#include "print/page.h"

namespace ico::print {

double CharactersPerInch(Pitch pitch) { return pitch == Pitch::kPica ? 10.0 : 17.1; }

// 17.1 characters per inch would squeeze a 137th column onto the 8-inch line; the program's
// condensed printouts are 136 columns wide, and 136 keep the line inside the 8 inches.
int LineColumns(Pitch pitch) { return pitch == Pitch::kPica ? 80 : 136; }

std::string FirstPrintedLine(const Page& page) {
  for (const PrintedLine& line : page.lines) {
    const std::size_t first = line.cells.find_first_not_of(' ');
    if (first != std::string::npos) return line.cells.substr(first, line.cells.find_last_not_of(' ') + 1 - first);
  }
  return {};
}

}  // namespace ico::print
