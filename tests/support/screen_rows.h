#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scripted_console.h"

namespace ico::support {

/// A row with its trailing blanks removed.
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

/// Compares `rows` with the rows of a screen from row `first_row` (1-based) on, trailing
/// blanks removed on both sides, naming the row that differs.
inline void ExpectRows(const std::vector<std::string>& screen, const std::vector<std::string>& rows,
                       std::size_t first_row = 1) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(TrimRight(screen.at(first_row - 1 + i)), TrimRight(rows[i]))
        << "row " << first_row + i;
  }
}

inline void ExpectRows(const platform::Screen& screen, const std::vector<std::string>& rows,
                       std::size_t first_row = 1) {
  std::vector<std::string> texts;
  for (int r = 1; r <= platform::Screen::kRows; ++r) texts.push_back(screen.RowText(r));
  ExpectRows(texts, rows, first_row);
}

inline void ExpectRows(const platform::Snapshot& snapshot, const std::vector<std::string>& rows,
                       std::size_t first_row = 1) {
  ExpectRows(std::vector<std::string>(snapshot.rows.begin(), snapshot.rows.end()), rows, first_row);
}

/// A rule of n hyphens.
inline std::string Dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }

/// Items that start at the print zones 1, 15, 29, ... of one row (each shorter than a zone).
inline std::string ZoneRow(const std::vector<std::string_view>& items) {
  std::string row;
  for (std::size_t i = 0; i < items.size(); ++i) {
    row.resize(i * 14, ' ');
    row += items[i];
  }
  return row;
}

}  // namespace ico::support
