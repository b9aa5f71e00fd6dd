/*
 * Holds the wording, spacing and block drawings in which the printouts of the two multiplication
 * tables differ. One builder per group fills a TableTexts; TableTextsOf keeps both results for the
 * life of the program and hands out references to them. The headings are views of string literals,
 * which never expire, while the drawings are strings the struct owns. BlockNotice joins a block
 * number with the tail of its group.
 */
#include "features/multiplication/table_texts.h"

#include <iterator>

namespace ico::features::multiplication {
namespace {

TableTexts TextsOfI() {
  TableTexts texts;
  texts.empty_lines_before_layout = 2;
  texts.layout_heading = " THE MULTIPLICATION TABLE OF 235 (I) IS PRINTED OUT IN 6 PAGES";
  texts.readiness_heading =
      " TO PRINT OUT THE MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 235 (I)";
  texts.readiness_last_line = "  OUT THE MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 235 (I)";
  texts.printing_notice = "   PRINTING OUT MULTIPLICATION TABLE OF 235 (I)";
  texts.printed_heading = " THE MULTIPLICATION TABLE OF 235 (I) IS PRINTED OUT IN 6 BLOCKS";
  texts.empty_lines_after_printed_drawing = 3;
  texts.notice_column = 4;
  // On paper the drawing stands further left than on the screen.
  // clang-format off
  texts.printed_drawing = {
      "         ----------------------------------",
      "         :          :          :          :",
      "         :   #1     :   #2     :    #3    :",
      "         :          :          :          :",
      "         ----------------------------------",
      "         :          :          :          :",
      "         :   #4     :   #5     :    #6    :",
      "         :          :          :          :",
      "         ----------------------------------",
  };
  // clang-format on
  for (const std::string& line : texts.printed_drawing) {
    // The screen copy is derived from the paper copy, so printed_drawing has to be filled first.
    // Its rule has 9 leading spaces and starts in column 10 on paper; 18 more put it in column 28
    // on the screen.
    texts.screen_drawing.push_back(std::string(18, ' ') + line);
  }
  texts.block_notice_tail = " OF THE 6 BLOCKS OF THE MULTIPLICATION TABLE OF 235(I)";
  return texts;
}

TableTexts TextsOfIh() {
  TableTexts texts;
  texts.empty_lines_before_layout = 3;
  texts.layout_heading = " THE MULTIPLICATION TABLE OF 2/M3-5- (Ih) IS PRINTED OUT IN 18 PAGES";
  texts.readiness_heading =
      " TO PRINT OUT THE MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 2/M3-5-(Ih)";
  texts.readiness_last_line =
      "  OUT THE MULTIPLICATION TABLE OF THE ICOSAHEDRAL GROUP 2/M3-5- (Ih)";
  texts.printing_notice = "   PRINTING OUT MULTIPLICATION TABLE OF 2/M3-5- (Ih)";
  texts.printed_heading = " THE MULTIPLICATION TABLE OF 2/M3-5- (Ih) IS PRINTED OUT IN 18 BLOCKS";
  texts.empty_lines_after_printed_drawing = 1;
  texts.notice_column = 1;
  constexpr std::string_view kRule =
      "     --------------------------------------------------------------------";
  constexpr std::string_view kBandEdge =
      "     :          :          :          :          :          :           :";
  // Three bands of six blocks, again with shared rules: 3 * 4 + 1 = 13 lines.
  constexpr std::string_view kDrawing[] = {
      kRule,
      kBandEdge,
      "     :    #1    :   #2     :   #3     :   #4     :    #5    :    #6     :",
      kBandEdge,
      kRule,
      kBandEdge,
      "     :    #7    :   #8     :   #9     :   #10    :    #11   :    #12    :",
      kBandEdge,
      kRule,
      kBandEdge,
      "     :    #13   :   #14    :   #15    :   #16    :    #17   :    #18    :",
      kBandEdge,
      kRule,
  };
  // Copies each view into a string of its own, as the vector stores std::string.
  texts.screen_drawing.assign(std::begin(kDrawing), std::end(kDrawing));
  // Screen and paper show this drawing at the same indent, unlike that of group I.
  texts.printed_drawing = texts.screen_drawing;
  texts.block_notice_tail = " OF THE 18 BLOCKS OF THE MULTIPLICATION TABLE OF 2/M3-5-(Ih)";
  return texts;
}

}  // namespace

std::string TableTexts::BlockNotice(int n) const {
  return "PRINTING BLOCK #" + std::to_string(n) + std::string(block_notice_tail);
}

const TableTexts& TableTextsOf(tables::Group group) {
  // Both sets are built on the first call, whichever group is asked for, and later calls reuse
  // them.
  static const TableTexts kOfI = TextsOfI();
  static const TableTexts kOfIh = TextsOfIh();
  return group == tables::Group::kI ? kOfI : kOfIh;
}

}  // namespace ico::features::multiplication
