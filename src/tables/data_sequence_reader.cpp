/*
 * Walks the runs of built-in data with one cursor, made of a run index and a position inside that
 * run. A request first moves the cursor to a run with items left and checks its kind, then cuts a
 * span from it and advances. The spans point into the data itself, so nothing is copied. A
 * mismatch throws before any item is passed.
 */
#include <stdexcept>
#include <string>

#include "tables/builtin_data.h"

namespace ico::tables {
namespace {

std::size_t RunSize(const DataRun& run) { return run.texts.size() + run.numbers.size(); }

}  // namespace

const DataRun& DataSequenceReader::CurrentRun(bool want_text) {
  // Step over finished (or empty) runs so that the next item is always at position_.
  while (run_ < runs_.size() && position_ == RunSize(runs_[run_])) {
    ++run_;
    position_ = 0;
  }
  if (run_ == runs_.size()) {
    throw std::logic_error("built-in data exhausted after " + std::to_string(items_read_) +
                           " items");
  }
  const DataRun& run = runs_[run_];
  // Empty runs were stepped over above, so a run without texts must hold numbers.
  if (want_text != !run.texts.empty()) {
    throw std::logic_error("built-in item " + std::to_string(items_read_ + 1) + " is in run '" +
                           std::string(run.what) + "', not a " + (want_text ? "text" : "number"));
  }
  return run;
}

template <typename Item>
std::span<const Item> DataSequenceReader::NextBlock(std::span<const Item> items,
                                                    std::size_t count) {
  // position_ never exceeds the run's size, so the subtraction cannot wrap; a block that would
  // spill into the next run is refused.
  if (items.size() - position_ < count) {
    throw std::logic_error("built-in item " + std::to_string(items_read_ + 1) +
                           " starts a block of " + std::to_string(count) + " in run '" +
                           std::string(runs_[run_].what) + "', which holds only " +
                           std::to_string(items.size() - position_) + " more");
  }
  const std::span<const Item> block = items.subspan(position_, count);
  position_ += count;
  items_read_ += count;
  return block;
}

std::span<const std::string_view> DataSequenceReader::NextTexts(std::size_t count) {
  return NextBlock(CurrentRun(true).texts, count);
}

std::span<const Element> DataSequenceReader::NextNumbers(std::size_t count) {
  return NextBlock(CurrentRun(false).numbers, count);
}

bool DataSequenceReader::AtEnd() const {
  for (std::size_t r = run_; r < runs_.size(); ++r) {
    // position_ counts only for the current run; any later run must be empty.
    if (RunSize(runs_[r]) > (r == run_ ? position_ : 0)) return false;
  }
  return true;
}

}  // namespace ico::tables
