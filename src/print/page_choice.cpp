/*
 * Reads a page list into ranges and passes on only the pages a choice takes. When only the last
 * printout is wanted, its number must be known before the first page arrives, so it comes from an
 * earlier pass.
 */
#include "print/page_choice.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace ico::print {
namespace {

std::optional<int> PageNumber(std::string_view digits) {
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first non-digit, so "12x" fails on `end`; "1--5" hands over "-5",
  // which parses and fails on the value.
  if (error != std::errc() || end != digits.data() + digits.size() || value < 1)
    return std::nullopt;
  return value;
}

}  // namespace

bool PageChoice::RangesTake(int page) const {
  // Ranges may overlap or be unordered; a page in several still passes once.
  return ranges.empty() || std::any_of(ranges.begin(), ranges.end(), [&](const PageRange& r) {
           return page >= r.first && page <= r.last;
         });
}

bool PageChoice::Takes(int page, int printout, int last_printout_of_stream) const {
  if (last_printout && printout != last_printout_of_stream) return false;
  return RangesTake(page);
}

void ChosenPageSink::AddPage(const Page& page) {
  if (!choice_.Takes(page.number, page.printout, last_printout_)) return;
  ++pages_taken_;
  next_.AddPage(page);
}

std::optional<std::vector<PageRange>> ParsePageRanges(std::string_view list) {
  std::vector<PageRange> ranges;
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::string_view item = list.substr(0, comma);
    const std::size_t dash = item.find('-');
    const std::optional<int> first = PageNumber(item.substr(0, dash));
    // "100-" runs to the end of the stream.
    const std::optional<int> last = dash == std::string_view::npos ? first
                                    : dash + 1 == item.size()      ? std::numeric_limits<int>::max()
                                                              : PageNumber(item.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    ranges.push_back({*first, *last});
    if (comma == std::string_view::npos) return ranges;
    // After a trailing comma the rest is empty, and its empty item makes the whole list fail.
    list.remove_prefix(comma + 1);
  }
}

}  // namespace ico::print
