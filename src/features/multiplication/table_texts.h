#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/element.h"

namespace ico::features::multiplication {

/// What the printouts of the two tables say differently.
struct TableTexts {
  int empty_lines_before_layout = 0;
  std::string_view layout_heading;
  std::string_view readiness_heading;
  std::string_view readiness_last_line;
  std::string_view printing_notice;
  std::string_view printed_heading;
  int empty_lines_after_printed_drawing = 0;
  int notice_column = 1;
  /// The block drawing as the screen and the paper show it.
  std::vector<std::string> screen_drawing;
  std::vector<std::string> printed_drawing;

  /// What follows the block number in the block notice.
  std::string_view block_notice_tail;

  /// "PRINTING BLOCK #n OF THE ..." for block n.
  std::string BlockNotice(int n) const;
};

/// The texts of group 1 (I) or 2 (Ih).
const TableTexts& TableTextsOf(tables::Group group);

/// How to read a product off the table; the same on the screen and on paper.
inline constexpr std::string_view kExplanation[] = {
    " THE PRODUCT OF TWO ELEMENTS A AND B, WHERE A IS THE ELEMENT IN THE FIRST",
    " COLUMN OF THE Ath ROW AND B IS THE ELEMENT IN THE Bth COLUMN OF THE FIRST",
    " ROW, IS GIVEN AT THE INTERSECTION OF THE Ath ROW AND Bth COLUMN.",
};

}  // namespace ico::features::multiplication
