// The text layout: lines wrapped at blanks, tables split into column blocks that repeat the
// row names, and the width chosen for the output.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables_cli/document.h"
#include "tables_cli/text_width.h"

namespace ico::tables_cli::testing {
namespace {

using Lines = std::vector<std::string>;

// The last argument of Wrapped, 2, indents continued lines and counts towards the width. At width
// 9, "one two" takes 7 and " three" would make 13, so the line breaks; "  three" takes 7 and "
// four" would make 12, so it breaks again. In the last case two words take 11 code points but 13
// bytes, and still share a line of 11.
TEST(DocumentTest, LinesWrapAtBlanksWithAHangingIndent) {
  struct Case {
    const char* text;
    std::size_t width;
    Lines lines;
  };
  const Case cases[] = {
      {"short enough", 12, {"short enough"}},
      {"one two three four", 9, {"one two", "  three", "  four"}},
      // The indent of the first line stays; blanks inside a line are kept.
      {"  from [1]: [1]  + [2]", 14, {"  from [1]:", "  [1]  + [2]"}},
      // A word longer than the line has a line of its own.
      {"a overlongword b", 6, {"a", "  overlongword", "  b"}},
      {"nospacesatall", 4, {"nospacesatall"}},
      // Width counts code points, not bytes.
      {"12C5² 12C5² 12C5²", 11, {"12C5² 12C5²", "  12C5²"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Wrapped(c.text, c.width, 2), c.lines);
  }
}

// A block covers columns from first up to but not including last; column 0, the row names, is
// repeated in each, and two blanks separate columns. So 4 + 2 + 10 + 2 + 10 = 28 just fits, and 27
// forces a split. In the long list case the names and two short columns take 5 + 2 + 4 + 2 + 5 + 2
// = 20, leaving a wrap of 60 out of 80. A word of 90 cannot be broken, so its block runs past the
// width.
TEST(DocumentTest, WideTablesSplitIntoBlocksThatRepeatTheRowNames) {
  struct Case {
    const char* what;
    std::vector<std::size_t> widths, words;
    std::size_t width;
    std::vector<ColumnBlock> blocks;
  };
  const Case cases[] = {
      {"fits", {3, 8, 8}, {3, 8, 8}, 80, {{.first = 1, .last = 3}}},
      {"exactly fits", {4, 10, 10}, {4, 10, 10}, 28, {{.first = 1, .last = 3}}},
      {"one more column", {4, 10, 10}, {4, 10, 10}, 27, {{1, 2}, {2, 3}}},
      {"a long list wraps beside the others",
       {5, 4, 5, 90, 27},
       {5, 4, 5, 3, 3},
       80,
       {{.first = 1, .last = 4, .wrap = 60}, {.first = 4, .last = 5}}},
      {"too little room left to wrap: a block of its own",
       {5, 60, 40},
       {5, 60, 3},
       80,
       {{1, 2}, {2, 3}}},
      {"one word wider than a block stands alone", {5, 90}, {5, 90}, 80, {{1, 2, 90}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<ColumnBlock> blocks = ColumnBlocks(c.widths, c.words, c.width);
    // Stops here on a different count, since the loop indexes both lists.
    ASSERT_EQ(blocks.size(), c.blocks.size());
    for (std::size_t b = 0; b < blocks.size(); ++b) {
      EXPECT_EQ(blocks[b].first, c.blocks[b].first) << b;
      EXPECT_EQ(blocks[b].last, c.blocks[b].last) << b;
      EXPECT_EQ(blocks[b].wrap, c.blocks[b].wrap) << b;
    }
  }
}

// The columns need 3, 13 and 6, so with gaps the table is 26 wide. At 20 the first two take 18 and
// the third moves to a second block, whose rule shrinks to 3 + 2 + 6 = 11.
TEST(DocumentTest, TextTableBlocksEachHaveTheirHeaderAndRule) {
  Document document;
  document.Table({{TextCell("Row"), TextCell("First"), TextCell("Second")},
                  {TextCell("a"), TextCell("one two three"), TextCell("x")}});
  EXPECT_EQ(document.Text(80),
            "Row  First          Second\n"
            "--------------------------\n"
            "a    one two three  x\n");
  EXPECT_EQ(document.Text(20),
            "Row  First\n"
            "------------------\n"
            "a    one two three\n"
            "\n"
            "Row  Second\n"
            "-----------\n"
            "a    x\n");
}

TEST(DocumentTest, TextFitsTheTerminalAndEightyColumnsElsewhere) {
  struct Case {
    bool terminal;
    const char* columns;
    std::optional<std::size_t> window;
    std::size_t width;
  };
  const Case cases[] = {
      {false, "132", 200, 80},   {true, "132", 200, 132},  {true, nullptr, 200, 200},
      {true, "", 100, 100},      {true, "wide", 100, 100}, {true, "0", 100, 100},
      {true, "99999", 100, 100}, {true, nullptr, 0, 80},   {true, nullptr, std::nullopt, 80},
  };
  // On a terminal a usable columns text beats the window size; an empty, non-numeric, zero or huge
  // one falls back to the window, and a window of 0 or none to 80.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.columns ? c.columns : "unset") + (c.terminal ? " tty" : ""));
    EXPECT_EQ(TextWidth(c.terminal, c.columns, c.window), c.width);
  }
}

}  // namespace
}  // namespace ico::tables_cli::testing
