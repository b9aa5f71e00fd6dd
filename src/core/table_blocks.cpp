#include "core/table_blocks.h"

namespace ico::core {
namespace {

// Rows per block: the table of I is cut into two bands of rows, that of Ih into three.
int BlockRows(tables::Group group) { return group == tables::Group::kI ? 30 : 40; }

int BlocksAcross(tables::Group group) { return group == tables::Group::kI ? 3 : 6; }

}  // namespace

int BlockCount(tables::Group group) { return group == tables::Group::kI ? 6 : 18; }

TableBlock BlockOf(tables::Group group, int n) {
  // n counts from 1, so it is shifted to 0 before the quotient gives the band and the remainder
  // the place across. Block 8 of Ih has 7 / 6 = 1 and 7 % 6 = 1, hence rows 41 to 80 and columns
  // 21 to 40.
  const int band = (n - 1) / BlocksAcross(group);
  const int across = (n - 1) % BlocksAcross(group);
  const int first_row = BlockRows(group) * band + 1;
  const int first_column = kBlockColumns * across + 1;
  return {.first_row = first_row,
          .last_row = first_row + BlockRows(group) - 1,
          .first_column = first_column,
          .last_column = first_column + kBlockColumns - 1};
}

std::vector<std::vector<tables::Element>> BlockCells(const tables::GroupTables& tables,
                                                     const TableBlock& block) {
  std::vector<std::vector<tables::Element>> cells;
  for (int row = block.first_row; row <= block.last_row; ++row) {
    std::vector<tables::Element>& line = cells.emplace_back();
    for (int column = block.first_column; column <= block.last_column; ++column)
      line.push_back(tables.Product(row, column));
  }
  return cells;
}

}  // namespace ico::core
