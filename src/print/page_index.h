#pragma once

#include <string>
#include <vector>

#include "print/page_choice.h"
#include "print/paper/page.h"

namespace ico::print {

/// What finds a page again: its number, its printout and its caption (see PageCaption).
struct IndexEntry {
  int page = 0;
  int printout = 0;
  std::string caption;
};

/// Collects the entry of every page it is given: a first pass over a stream, which tells how
/// many pages a choice takes and which printout is the last.
class PageIndex : public PageSink {
 public:
  void AddPage(const Page& page) override;

  const std::vector<IndexEntry>& entries() const { return entries_; }
  int last_printout() const { return entries_.empty() ? 0 : entries_.back().printout; }
  /// The entries of the pages the choice takes, in stream order.
  std::vector<IndexEntry> Chosen(const PageChoice& choice) const;

 private:
  std::vector<IndexEntry> entries_;
};

/// One line per entry: the page number right-aligned to the widest, two blanks and the caption
/// ("(blank page)" for a sheet with nothing on it).
std::string IndexText(const std::vector<IndexEntry>& entries);

}  // namespace ico::print
