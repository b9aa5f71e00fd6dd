/*
 * Feeds raw printer byte streams to the interpreter and checks the pages it returns: the text and
 * pitch of their lines, their form and printout, the count of skipped codes and the truncation
 * flag. Most tests build a short stream, pass it to Render and compare the result through Lines,
 * several of them from a table of cases named by SCOPED_TRACE. Tabs, pitch and overprinting are
 * checked within a line, then page length, form feeds and printouts. The last tests cover input
 * that is cut short, unknown or random.
 */
#include "print/paper/escp_interpreter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/print.h"

namespace ico::print::testing {
namespace {

using Lines_ = std::vector<std::string>;

// A tab moves to the first stop past the current column, counted from 0, and does nothing if there
// is none. With stops 3 and 6, "\ta\tb\tc" puts a in column 3 and b in column 6; the third tab
// finds no stop, so c follows b directly.
TEST(EscpInterpreterTest, TabsGoToTheStopsInForce) {
  struct Case {
    const char* what;
    std::string bytes;
    Lines_ lines;
  };
  // Streams with a NUL inside need an explicit length, because a string built from a plain literal
  // ends at its first NUL. The literals are split after a hex escape because it takes in every hex
  // digit that follows: "\x1bD" would be read as one escape, not as ESC and D.
  const Case cases[] = {
      {"power-on stops every 8 columns", "a\tb\tc\r\n", {"a       b       c"}},
      {"a tab at a stop goes to the next one", "12345678\tx\r\n", {"12345678        x"}},
      {"stops set by ESC D",
       std::string("\x1b"
                   "D\x03\x06\x00",
                   5) +
           "\ta\tb\tc\r\n",
       {"   a  bc"}},
      {"ESC D NUL clears them",
       std::string("\x1b"
                   "D\x00",
                   3) +
           "a\tb\r\n",
       {"ab"}},
      {"a list ends at a value not past the previous stop",
       std::string("\x1b"
                   "D\x04\x02",
                   4) +
           "x\ty\r\n",
       {"x   y"}},
      {"no stop inside the line",
       std::string("\x1b"
                   "D\x05\x00",
                   5) +
           "123456\tz\r\n",
       {"123456z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered r = Render(c.bytes);
    ASSERT_EQ(r.pages.size(), 1U);
    EXPECT_EQ(Lines(r.pages[0]), c.lines);
  }
}

TEST(EscpInterpreterTest, TheMultiplicationTabStopsPutCellsSixColumnsApart) {
  std::string bytes =
      "\x1b"
      "D";
  for (int stop = 6; stop <= 120; stop += 6) bytes += static_cast<char>(stop);
  // Appended as a char: the literal "\0" would add nothing, and the list of stops would be left
  // without its end.
  bytes += '\0';
  // Condensed pitch is needed for the width: the last cell has its digits in columns 121 to 123,
  // beyond the 80 that pica allows.
  bytes += "\x0f";
  for (int cell = 1; cell <= 20; ++cell) bytes += "\t " + std::to_string(100 + cell) + " ";
  bytes += "\r\n";
  const Rendered r = Render(bytes);
  ASSERT_EQ(r.pages.size(), 1U);
  const std::string& line = r.pages[0].lines.at(0).cells;
  for (int cell = 1; cell <= 20; ++cell) {
    SCOPED_TRACE(cell);
    // Each cell is a tab, a blank, three digits and a blank, so cell n starts at column 6n with
    // its digits at 6n + 1. It fills five columns, which leaves the next tab one column to cross.
    EXPECT_EQ(line.substr(static_cast<std::size_t>(6 * cell + 1), 3), std::to_string(100 + cell));
  }
}

TEST(EscpInterpreterTest, EachLineKeepsThePitchItWasPrintedIn) {
  const std::string bytes =
      "pica\r\n\x0f"
      "si\r\n\x12"
      "dc2\r\n\x1b\x0f"
      "esc si\r\n\x1b@\r\nreset\r\n";
  const Rendered r = Render(bytes);
  ASSERT_EQ(r.pages.size(), 2U);  // ESC @ makes its own line the top of a new form
  const auto& first = r.pages[0].lines;
  ASSERT_EQ(first.size(), 4U);
  EXPECT_EQ(first[0].pitch, Pitch::kPica);
  EXPECT_EQ(first[1].pitch, Pitch::kCondensed);
  EXPECT_EQ(first[2].pitch, Pitch::kPica);
  EXPECT_EQ(first[3].pitch, Pitch::kCondensed);
  // The blank first line is the one ESC @ stood on, ended by its own CR LF.
  EXPECT_EQ(Lines(r.pages[1]), (Lines_{"", "reset"}));
  // No DC2 was sent after the last condensed line, so it is the reset that brings pica back.
  EXPECT_EQ(r.pages[1].lines[1].pitch, Pitch::kPica);
  EXPECT_EQ(r.skipped_codes, 0);
}

TEST(EscpInterpreterTest, ALineLongerThanThePitchAllowsContinuesOnTheNext) {
  const Rendered pica = Render(std::string(85, 'p') + "\r\n");
  ASSERT_EQ(pica.pages.size(), 1U);
  EXPECT_EQ(Lines(pica.pages[0]), (Lines_{std::string(80, 'p'), std::string(5, 'p')}));
  const Rendered condensed = Render("\x0f" + std::string(140, 'c') + "\r\n");
  EXPECT_EQ(Lines(condensed.pages[0]), (Lines_{std::string(136, 'c'), std::string(4, 'c')}));
}

// The four blanks after the carriage return pass over "abc " without changing it, and X then
// replaces the d in column 4.
TEST(EscpInterpreterTest, CarriageReturnOverprintsAndABlankNeverErases) {
  const Rendered r = Render("abc def\r    X\r\n");
  EXPECT_EQ(Lines(r.pages[0]), (Lines_{"abc Xef"}));
}

// Numbered lines L1 to L<count>, so that the text beside a page break tells exactly where it fell.
std::string FedLines(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += "L" + std::to_string(i) + "\r\n";
  return bytes;
}

// Set-up lines use up room on the first page. Length 10 with skip 3 leaves 7 lines, two of them
// set-up, so L5 is the last. In the condensed set-up the length byte 'B' is 66: 66 - 10 = 56
// lines, less three for set-up, ends at L53. Two inches give 12 lines, at six to the inch.
TEST(EscpInterpreterTest, APageEndsWhenThePageLengthLessTheSkipIsFull) {
  struct Case {
    const char* what;
    std::string setup;
    std::size_t lines_on_first_page;  // from the top of form, the set-up lines after it included
    int last_on_first_page;           // the number of the last line L<n> on it
  };
  // The line that sets the page length becomes the top of form; lines fed before it are gone.
  const Case cases[] = {
      {"power-on form of 66 lines", "", 66, 66},
      {"length 10, skip 3",
       "\x1b"
       "C\x0a\r\n\x1bN\x03\r\n",
       7, 5},
      {"setting the length cancels the skip",
       "\x1bN\x03\r\n\x1b"
       "C\x0a\r\n",
       10, 9},
      {"ESC O cancels the skip",
       "\x1b"
       "C\x0a\r\n\x1bN\x03\r\n\x1bO\r\n",
       10, 7},
      {"length 2 inches",
       std::string("\x1b"
                   "C\x00\x02\r\n",
                   6),
       12, 11},
      {"a skip as long as the page is ignored",
       "\x1b"
       "C\x0a\r\n\x1bN\x0a\r\n",
       10, 8},
      {"the program's condensed set-up",
       "\x1b"
       "CB\r\n\x1bN\x0a\r\n\x1b\x0f\r\n",
       56, 53},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered r = Render(c.setup + FedLines(200));
    // The largest form here holds 66 lines, so 200 fed lines are sure to reach a second page.
    ASSERT_GE(r.pages.size(), 2U);
    const auto first = Lines(r.pages[0]);
    ASSERT_EQ(first.size(), c.lines_on_first_page);
    EXPECT_EQ(first.back(), "L" + std::to_string(c.last_on_first_page));
    EXPECT_EQ(Lines(r.pages[1]).front(), "L" + std::to_string(c.last_on_first_page + 1));
  }
  // A skip that is refused for being as long as the page is counted as one skipped code.
  EXPECT_EQ(Render("\x1b"
                   "C\x0a\x1bN\x0a")
                .skipped_codes,
            1);
}

// A form feed ejects a sheet even when it is blank, while line feeds and pitch changes alone never
// make a page. Text still on the sheet when the input ends gives a page without a form feed.
TEST(EscpInterpreterTest, FormFeedsEndPages) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Lines_> pages;
  };
  const Case cases[] = {
      {"the line end after the last form feed leaves no page",
       "a\r\n\x0c\r\nb\r\n\x0c\r\n",
       {{"a"}, {"", "b"}}},
      {"a form feed on an empty sheet ejects it blank",
       "\x0c\x0c"
       "c",
       {{}, {}, {"c"}}},
      {"printing after a form feed starts in column 1",
       "abc\x0c"
       "d",
       {{"abc"}, {"d"}}},
      {"nothing printed, no page", "\r\n\r\n\x1b\x0f\r\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered r = Render(c.bytes);
    ASSERT_EQ(r.pages.size(), c.pages.size());
    for (std::size_t p = 0; p < c.pages.size(); ++p) EXPECT_EQ(Lines(r.pages[p]), c.pages[p]);
  }
}

// A new printout begins with the first page after a set-up, not with the set-up itself, so several
// set-ups in a row open one at most, and a set-up at the very start still leaves the first page in
// printout 1.
TEST(EscpInterpreterTest, PagesAreNumberedAndEachSetUpOpensAPrintout) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<int> printouts;  // of pages 1, 2, ...
  };
  const Case cases[] = {
      {"pages before any set-up form the first printout",
       "a\x0c"
       "b\x0c\x1b"
       "CBc\x0c",
       {1, 1, 2}},
      {"a page length and a reset each open one",
       "\x1b"
       "CBa\x0c\x1b@b\x0c"
       "c\x0c",
       {1, 2, 2}},
      {"a set-up that no page follows opens none",
       "a\x0c\x1b"
       "CB\x1b@\x1b"
       "CB",
       {1}},
      {"a set-up on a printed line ends its sheet in the printout before",
       "a\r\nb\x1b"
       "CBc\x0c",
       {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rendered r = Render(c.bytes);
    ASSERT_EQ(r.pages.size(), c.printouts.size());
    for (std::size_t p = 0; p < r.pages.size(); ++p) {
      EXPECT_EQ(r.pages[p].number, static_cast<int>(p + 1));
      EXPECT_EQ(r.pages[p].printout, c.printouts[p]);
    }
  }
  // The sheet ended by a new page length keeps the form it was printed on.
  const Rendered r = Render(
      "\x1b"
      "C\x0a\x1bN\x02"
      "a\r\n\x1b"
      "CBb\x0c");
  ASSERT_EQ(r.pages.size(), 2U);
  // 10 lines less the skip of 2.
  EXPECT_EQ(r.pages[0].PrintableLines(), 8);
  // The new length also cancelled the skip, so all 66 lines can be printed on.
  EXPECT_EQ(r.pages[1].PrintableLines(), 66);
}

// An unfinished sequence at the end sets the flag but neither loses the text before it nor adds a
// page.
TEST(EscpInterpreterTest, ATruncatedEscapeSequenceStillGivesThePage) {
  const std::string cases[] = {"text\r\n\x1b",
                               "text\r\n\x1b"
                               "C",
                               "text\r\n\x1bN",
                               std::string("text\r\n\x1b"
                                           "D\x06\x0c",
                                           7)};
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    const Rendered r = Render(bytes);
    EXPECT_TRUE(r.truncated);
    ASSERT_EQ(r.pages.size(), 1U);
    EXPECT_EQ(Lines(r.pages[0]), (Lines_{"text"}));
  }
  // ESC SI is complete in two bytes, so input that ends right after it is not truncated.
  EXPECT_FALSE(Render("text\r\n\x1b\x0f").truncated);
}

TEST(EscpInterpreterTest, OtherCodesAreSkippedAndCounted) {
  const Rendered r =
      Render(std::string("a\x07\x08\x00\x7f\x80\xff"
                         "b\x1bxc\x1b"
                         "E"
                         "d\r\n",
                         16));
  // The letter after an unknown ESC is swallowed with it: neither x nor E is printed.
  EXPECT_EQ(Lines(r.pages.at(0)), (Lines_{"abcd"}));
  // Six single bytes (BEL, BS, NUL, DEL, 0x80 and 0xff) and two ESC pairs, each pair counted once.
  EXPECT_EQ(r.skipped_codes, 8);
}

TEST(EscpInterpreterTest, GarbageGivesBoundedPagesWhateverThePieces) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(20240611);
  std::string bytes(1 << 20, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  const Rendered whole = Render(bytes);
  // Must agree with the rendering above in page count, skipped codes and text: a sequence split
  // between two pieces has to be carried over.
  const Rendered pieces = Render(bytes, 7);
  ASSERT_FALSE(whole.pages.empty());
  EXPECT_GT(whole.skipped_codes, 0);
  EXPECT_EQ(pieces.pages.size(), whole.pages.size());
  EXPECT_EQ(pieces.skipped_codes, whole.skipped_codes);
  for (std::size_t p = 0; p < whole.pages.size(); ++p) {
    const Page& page = whole.pages[p];
    ASSERT_LE(page.lines.size(), static_cast<std::size_t>(page.form_lines));
    // A length byte can hold up to 255, so random input does ask for longer forms than this.
    ASSERT_LE(page.form_lines, 127);
    for (const PrintedLine& line : page.lines) {
      ASSERT_LE(line.cells.size(), static_cast<std::size_t>(LineColumns(line.pitch)));
      // Holds whether char is signed or not: a byte from 0x80 up is negative in one case and above
      // 0x7f in the other, and fails either way.
      for (char c : line.cells) ASSERT_TRUE(c >= 0x20 && c < 0x7f);
    }
    ASSERT_EQ(Lines(pieces.pages[p]), Lines(page));
  }
}

}  // namespace
}  // namespace ico::print::testing
