#pragma once

#include <vector>

#include "tables/element.h"
#include "tables/group_tables.h"

namespace ico::core {

/// One block of a printed multiplication table: the element numbers of its first and last
/// row and column.
struct TableBlock {
  int first_row = 0;
  int last_row = 0;
  int first_column = 0;
  int last_column = 0;

  friend bool operator==(const TableBlock&, const TableBlock&) = default;
};

inline constexpr int kBlockColumns = 20;

/// 6 blocks for group 1 (I), 18 for group 2 (Ih).
int BlockCount(tables::Group group);

/// Block n (1..BlockCount) of group 1 or 2: 20 columns and 30 (I) or 40 (Ih) rows, the blocks
/// running across the columns first.
TableBlock BlockOf(tables::Group group, int n);

/// The products of a block, row by row: cell (r, c) is the product of row element r and column
/// element c.
std::vector<std::vector<tables::Element>> BlockCells(const tables::GroupTables& tables,
                                                     const TableBlock& block);

}  // namespace ico::core
