#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/scripted_console.h"

namespace ico::features::multiplication {

/// A screen row with its trailing blanks removed.
inline std::string TrimRight(std::string row) {
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

/// A line built from texts placed at 1-based columns, blanks in between, trailing blanks
/// removed: the expected row of a zoned listing written independently of the print zones.
inline std::string Placed(const std::vector<std::pair<int, std::string>>& items) {
  std::string line;
  for (const auto& [column, text] : items) {
    if (line.size() < static_cast<std::size_t>(column - 1)) line.resize(column - 1, ' ');
    line.replace(column - 1, text.size(), text);
  }
  return TrimRight(line);
}

/// Compares `rows` with the snapshot's rows from `first_row` on, row by row.
inline void ExpectRows(const platform::Snapshot& snapshot, const std::vector<std::string>& rows,
                       int first_row = 1) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = first_row + static_cast<int>(i);
    EXPECT_EQ(snapshot.Trimmed(row), rows[i]) << "row " << row;
  }
}

}  // namespace ico::features::multiplication
