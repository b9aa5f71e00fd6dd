#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/output.h"

namespace ico::platform {

/// The 80 x 25 text screen and its cursor. Ordinary output scrolls rows 1-24; row 25 is
/// written only by an explicit Locate there. Rows and columns count from 1.
class Screen : public Output {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kScrollRows = 24;

  Screen();

  void Clear();
  void Text(std::string_view text) override;
  void Number(double value) override;
  void Zone() override;
  void LineEnd() override;

  /// Puts the cursor at (row, column); out-of-range values are clamped to the screen.
  void Locate(int row, int column);
  int Row() const { return row_; }
  int Column() const { return column_; }

  /// Erases the character before the cursor (line editing); stops at column 1 of row 1.
  void EraseBack();

  /// Row `row` (1-based) as 80 characters.
  std::string RowText(int row) const;
  char At(int row, int column) const { return cells_[row - 1][column - 1]; }

  /// Counts every change, so a backend can skip redrawing an unchanged screen.
  unsigned long long version() const { return version_; }

  /// The student has the screen in front of them (a key wait): every row counts as seen.
  void MarkSeen() { unseen_.fill(false); }
  /// Non-blank rows that scrolled off the top with something written on them since the last
  /// MarkSeen, and the text of the last of them: output the student never had a chance to read.
  long unseen_rows_lost() const { return unseen_rows_lost_; }
  const std::string& last_unseen_row_lost() const { return last_unseen_row_lost_; }

 private:
  void Put(char c);
  void NewLine();

  std::array<std::array<char, kColumns>, kRows> cells_{};
  std::array<bool, kRows> unseen_{};  // written to since the last MarkSeen
  long unseen_rows_lost_ = 0;
  std::string last_unseen_row_lost_;
  int row_ = 1;
  int column_ = 1;
  unsigned long long version_ = 0;
};

/// What a cell shows on a real display: printable ASCII as it is, anything else a blank, so
/// no byte can upset the 80-column layout or reach the display as a control.
inline char DisplayedCharacter(char c) { return c >= 32 && c < 127 ? c : ' '; }

}  // namespace ico::platform
