#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "print/paper/page.h"

namespace ico::print {

/// Pages `first` to `last`, both included, numbered as in the whole stream from 1.
struct PageRange {
  int first = 0, last = 0;
};

/// Which pages of a stream to render: those in the ranges (every page when there are none)
/// and, when `last_printout` is set, of those only the pages of the stream's last printout.
struct PageChoice {
  std::vector<PageRange> ranges;
  bool last_printout = false;

  bool TakesEveryPage() const { return ranges.empty() && !last_printout; }
  /// Whether the ranges take the page with this number, whichever printout it is in.
  bool RangesTake(int page) const;
  /// Whether the choice takes the page with this number and printout, in a stream whose last
  /// printout is `last_printout_of_stream`.
  bool Takes(int page, int printout, int last_printout_of_stream) const;
};

/// The ranges of a list such as "80-82,100,120-" (the last range open to the end); nullopt
/// when an item is empty or not a number, a range runs backwards, or a page number is 0.
std::optional<std::vector<PageRange>> ParsePageRanges(std::string_view list);

/// Passes on to `next` only the pages the choice takes, in a stream whose last printout is
/// `last_printout_of_stream`, and counts them.
class ChosenPageSink : public PageSink {
 public:
  ChosenPageSink(PageSink& next, const PageChoice& choice, int last_printout_of_stream)
      : next_(next), choice_(choice), last_printout_(last_printout_of_stream) {}
  void AddPage(const Page& page) override;

  std::size_t pages_taken() const { return pages_taken_; }

 private:
  PageSink& next_;
  const PageChoice& choice_;
  int last_printout_;
  std::size_t pages_taken_ = 0;
};

}  // namespace ico::print
