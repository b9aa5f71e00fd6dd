#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "tables/element.h"

namespace ico::tables {

/// One run of the built-in data: a block of texts or a block of numbers (the other is empty).
struct DataRun {
  std::string_view what;
  std::span<const std::string_view> texts;
  std::span<const Element> numbers;
};

/// The built-in data of the group tables as one sequence of runs, in the order LoadTables
/// consumes it: group names, the four runs of element symbols, the inverses, the two runs of
/// subgroup names, the subgroup orders and the subgroup element lists.
std::span<const DataRun> BuiltinDataSequence();

/// Hands out the items of a data sequence one by one, in order. Asking for a text where the
/// sequence holds a number (or the reverse), or reading past its end, throws std::logic_error:
/// the loader and the data have gone out of step.
class DataSequenceReader {
 public:
  explicit DataSequenceReader(std::span<const DataRun> runs) : runs_(runs) {}

  /// The next `count` items at once; they must all lie in the current run (the loader asks for
  /// whole blocks), else std::logic_error.
  std::span<const std::string_view> NextTexts(std::size_t count);
  std::span<const Element> NextNumbers(std::size_t count);
  /// True once every item of every run has been handed out.
  bool AtEnd() const;
  std::size_t ItemsRead() const { return items_read_; }

 private:
  const DataRun& CurrentRun(bool want_text);
  template <typename Item>
  std::span<const Item> NextBlock(std::span<const Item> items, std::size_t count);

  std::span<const DataRun> runs_;
  std::size_t run_ = 0;
  std::size_t position_ = 0;
  std::size_t items_read_ = 0;
};

}  // namespace ico::tables
