/*
 * Sums up a stream in one pass and writes an index line per page.
 */
#include "print/page_index.h"

#include <string>

namespace ico::print {

void StreamSummary::AddPage(const Page& page) {
  // Reset before the range test: a last printout whose pages all lie outside the ranges must count
  // 0, not keep the previous printout's tally.
  if (page.printout != printout_) {
    printout_ = page.printout;
    in_printout_ = {};
  }
  if (!choice_.RangesTake(page.number)) return;
  for (Taken* taken : {&in_stream_, &in_printout_}) {
    ++taken->count;
    taken->last = page.number;
  }
}

void IndexWriter::AddPage(const Page& page) {
  const std::string number = std::to_string(page.number);
  const std::string caption = PageCaption(page);
  std::string line(number_width_ > number.size() ? number_width_ - number.size() : 0, ' ');
  line.append(number).append("  ");
  line.append(caption.empty() ? "(blank page)" : caption).append("\n");
  write_(line);
}

std::size_t NumberWidth(int last) { return std::to_string(last).size(); }

}  // namespace ico::print
