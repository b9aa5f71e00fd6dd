#include "print/paper/page.h"

namespace ico::print {

double CharactersPerInch(Pitch pitch) { return pitch == Pitch::kPica ? 10.0 : 17.1; }

// 17.1 characters per inch would squeeze a 137th column onto the 8-inch line; the program's
// condensed printouts are 136 columns wide, and 136 keep the line inside the 8 inches.
int LineColumns(Pitch pitch) { return pitch == Pitch::kPica ? 80 : 136; }

std::string PageCaption(const Page& page) {
  // A rule says nothing about the page: the line that opens a continued listing is the one
  // that finds it again.
  const auto trimmed = [](const std::string& cells) {
    const std::size_t first = cells.find_first_not_of(' ');
    return first == std::string::npos
               ? std::string()
               : cells.substr(first, cells.find_last_not_of(' ') + 1 - first);
  };
  std::string first_rule;
  for (const PrintedLine& line : page.lines) {
    const std::string text = trimmed(line.cells);
    if (text.empty()) continue;
    if (text.find_first_not_of("-=_* ") != std::string::npos) return text;
    if (first_rule.empty()) first_rule = text;
  }
  return first_rule;
}

}  // namespace ico::print
