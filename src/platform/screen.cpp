#include "platform/screen.h"

#include <algorithm>

#include "platform/number_format.h"

namespace ico::platform {

Screen::Screen() { Clear(); }

void Screen::Clear() {
  for (auto& row : cells_) row.fill(' ');
  unseen_.fill(false);
  row_ = 1;
  column_ = 1;
  ++version_;
}

void Screen::Text(std::string_view text) {
  // An item that fits on one line is never split; a longer one simply runs on.
  if ((column_ - 1) + static_cast<int>(text.size()) > kColumns) NewLine();
  for (char c : text) Put(c);
}

void Screen::Number(double value) { Text(FormatNumber(value)); }

void Screen::Zone() {
  const int start = NextZoneStart(column_);
  if (start + kZoneWidth >= kColumns) {
    NewLine();
    return;
  }
  // Blanks, not a cursor jump: a zone advance overwrites what stood there.
  while (column_ < start) Put(' ');
}

void Screen::LineEnd() { NewLine(); }

void Screen::Locate(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, kColumns);
  ++version_;
}

void Screen::EraseBack() {
  if (column_ > 1) {
    --column_;
  } else if (row_ > 1) {
    --row_;
    column_ = kColumns;
  } else {
    return;
  }
  cells_[row_ - 1][column_ - 1] = ' ';
  unseen_[row_ - 1] = true;
  ++version_;
}

std::string Screen::RowText(int row) const {
  const auto& cells = cells_[row - 1];
  return {cells.begin(), cells.end()};
}

void Screen::Put(char c) {
  cells_[row_ - 1][column_ - 1] = c;
  unseen_[row_ - 1] = true;
  ++version_;
  // The cursor never rests beyond column 80: the row changes as the last cell is written.
  if (++column_ > kColumns) NewLine();
}

void Screen::NewLine() {
  column_ = 1;
  ++version_;
  // Row 25 lies outside the scrolling area, so leaving it also scrolls and lands on row 24.
  if (row_ < kScrollRows) {
    ++row_;
    return;
  }
  const auto& top = cells_.front();
  if (unseen_.front() && std::any_of(top.begin(), top.end(), [](char c) { return c != ' '; })) {
    ++unseen_rows_lost_;
    last_unseen_row_lost_.assign(top.begin(), top.end());
  }
  std::move(cells_.begin() + 1, cells_.begin() + kScrollRows, cells_.begin());
  cells_[kScrollRows - 1].fill(' ');
  std::move(unseen_.begin() + 1, unseen_.begin() + kScrollRows, unseen_.begin());
  unseen_[kScrollRows - 1] = false;
  row_ = kScrollRows;
}

}  // namespace ico::platform
