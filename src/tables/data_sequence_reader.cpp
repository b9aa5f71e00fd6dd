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
  if (want_text != !run.texts.empty()) {
    throw std::logic_error("built-in item " + std::to_string(items_read_ + 1) + " is in run '" +
                           std::string(run.what) + "', not a " +
                           (want_text ? "text" : "number"));
  }
  return run;
}

std::string_view DataSequenceReader::NextText() {
  const DataRun& run = CurrentRun(true);
  ++items_read_;
  return run.texts[position_++];
}

Element DataSequenceReader::NextNumber() {
  const DataRun& run = CurrentRun(false);
  ++items_read_;
  return run.numbers[position_++];
}

bool DataSequenceReader::AtEnd() const {
  for (std::size_t r = run_; r < runs_.size(); ++r) {
    if (RunSize(runs_[r]) > (r == run_ ? position_ : 0)) return false;
  }
  return true;
}

}  // namespace ico::tables
