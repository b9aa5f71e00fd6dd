#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ico::support {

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
