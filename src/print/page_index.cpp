#include "print/page_index.h"

#include <string>

namespace ico::print {

void PageIndex::AddPage(const Page& page) {
  entries_.push_back(
      {.page = page.number, .printout = page.printout, .caption = PageCaption(page)});
}

std::vector<IndexEntry> PageIndex::Chosen(const PageChoice& choice) const {
  std::vector<IndexEntry> chosen;
  for (const IndexEntry& entry : entries_) {
    if (choice.Takes(entry.page, entry.printout, last_printout())) chosen.push_back(entry);
  }
  return chosen;
}

std::string IndexText(const std::vector<IndexEntry>& entries) {
  const std::size_t width = entries.empty() ? 1 : std::to_string(entries.back().page).size();
  std::string text;
  for (const IndexEntry& entry : entries) {
    const std::string number = std::to_string(entry.page);
    text.append(width - number.size(), ' ').append(number).append("  ");
    text.append(entry.caption.empty() ? "(blank page)" : entry.caption).append("\n");
  }
  return text;
}

}  // namespace ico::print
