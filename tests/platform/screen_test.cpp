/*
 * Checks the 25-row, 80-column text screen that the program draws on: where items land, how the
 * cursor moves and when the picture scrolls. Writing starts at the cursor, an item that does not
 * fit moves to the next row first, and filling column 80 moves the cursor down at once. Rows 1 to
 * 24 scroll together, while row 25 keeps its text and is reached through Locate. Most tests place
 * the cursor, make one call and compare the cells and the cursor afterwards.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_rows.h"

namespace ico::platform {
namespace {

using support::ExpectRows;

// Row text padded to the full 80 columns, so whole rows are compared.
std::string Padded(std::string text) {
  text.resize(Screen::kColumns, ' ');
  return text;
}

TEST(ScreenTest, ClearBlanksEveryCellAndHomesTheCursor) {
  Screen screen;
  // Row 25 is included because scrolling leaves it alone, so a clear that covered just the
  // scrolling rows would leave something there.
  screen.Locate(25, 80);
  screen.Text("x");
  screen.Locate(7, 9);
  screen.Text("abc");
  screen.Clear();
  for (int row = 1; row <= Screen::kRows; ++row) EXPECT_EQ(screen.RowText(row), Padded(""));
  EXPECT_EQ(screen.Row(), 1);
  EXPECT_EQ(screen.Column(), 1);
}

TEST(ScreenTest, FiveZonedSymbolsFillOneLineAndTheSixthStartsTheNext) {
  Screen screen;
  for (const char* symbol : {"AAAAAAAAAAAA", "BBBBBBBBBBBB", "CCCCCCCCCCCC", "DDDDDDDDDDDD",
                             "EEEEEEEEEEEE", "FFFFFFFFFFFF"}) {
    screen.Text(symbol);
    screen.Zone();
  }
  // The fifth symbol starts in column 57. The next zone would run from 71 to 84, past the edge, so
  // the advance after it ends the row.
  ExpectRows(screen, {
                         "AAAAAAAAAAAA  BBBBBBBBBBBB  CCCCCCCCCCCC  DDDDDDDDDDDD  EEEEEEEEEEEE",
                         "FFFFFFFFFFFF",
                     });
  EXPECT_EQ(screen.Row(), 2);
  EXPECT_EQ(screen.Column(), 15);
}

TEST(ScreenTest, ZoneAdvanceMovesToTheNextZoneOrEndsTheLine) {
  struct Case {
    int column;
    int expected_row;
    int expected_column;
  };
  // Up to column 56 there is still a whole zone ahead. From 57 on there is none, and the cursor
  // goes to column 1 of the next row.
  constexpr Case kCases[] = {
      {1, 3, 15},  {2, 3, 15}, {14, 3, 15}, {15, 3, 29}, {28, 3, 29}, {43, 3, 57},
      {56, 3, 57}, {57, 4, 1}, {58, 4, 1},  {70, 4, 1},  {71, 4, 1},  {80, 4, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE("from column " + std::to_string(c.column));
    Screen screen;
    screen.Locate(3, c.column);
    screen.Zone();
    EXPECT_EQ(screen.Row(), c.expected_row);
    EXPECT_EQ(screen.Column(), c.expected_column);
  }
}

TEST(ScreenTest, ZoneAdvanceWritesBlanksOverWhatStoodThere) {
  Screen screen;
  // One character short of a full row, so the cursor stays on row 1.
  screen.Text(std::string(79, 'x'));
  screen.Locate(1, 1);
  screen.Zone();
  ExpectRows(screen, {std::string(14, ' ') + std::string(65, 'x')});
  screen.Locate(1, 20);
  screen.Zone();
  // Advancing from column 20 blanks columns 20 to 28. The five x in columns 15 to 19 and the 51
  // from column 29 on remain.
  ExpectRows(screen, {std::string(14, ' ') + std::string(5, 'x') + std::string(9, ' ') +
                      std::string(51, 'x')});
}

TEST(ScreenTest, AnItemThatDoesNotFitStartsTheNextRow) {
  struct Case {
    int column;          // where the item starts
    std::size_t length;  // of the item
    int expected_row;    // where its first character lands
    int expected_column;
  };
  // An item fits when column + length - 1 is at most 80: from 71 ten characters end in column 80,
  // from 72 they would end in 81.
  constexpr Case kCases[] = {
      {1, 80, 1, 1},    // exactly one full row
      {71, 10, 1, 71},  // ends in column 80
      {72, 10, 2, 1},   // one too long for the rest of the row
      {80, 1, 1, 80},  {80, 2, 2, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE("column " + std::to_string(c.column) + " length " + std::to_string(c.length));
    Screen screen;
    screen.Locate(1, c.column);
    screen.Text(std::string(c.length, '#'));
    EXPECT_EQ(screen.At(c.expected_row, c.expected_column), '#');
    if (c.expected_row == 2) {
      // The whole item has to move; no part of it may be left behind on the first row.
      EXPECT_EQ(screen.RowText(1), Padded(""));
    }
  }
}

TEST(ScreenTest, ASymbolEndingInColumn80MovesDownAtOnceAndItsLineEndLeavesAnEmptyRow) {
  Screen screen;
  screen.Text(std::string(70, '.'));
  screen.Text("0123456789");
  EXPECT_EQ(screen.Row(), 2);
  EXPECT_EQ(screen.Column(), 1);
  // The cursor is already on row 2, so this line end finishes that empty row and "next" lands on
  // row 3. The printer differs: it stays on a full line until told to end it.
  screen.LineEnd();
  screen.Text("next");
  ExpectRows(screen, {std::string(70, '.') + "0123456789", "", "next"});
}

TEST(ScreenTest, ABlankWrittenAfterASymbolEndingInColumn80GoesToTheNextRow) {
  Screen screen;
  screen.Text(std::string(70, '.'));
  screen.Text("0123456789");
  screen.Text(" ");
  screen.Text("abc");
  // The blank is not swallowed at the row change but takes column 1 of row 2, which pushes "abc"
  // to column 2.
  ExpectRows(screen, {std::string(70, '.') + "0123456789", " abc"});
}

TEST(ScreenTest, AnItemLongerThanARowContinuesCharacterByCharacter) {
  Screen screen;
  screen.Text("ab");
  screen.Text(std::string(80, 'x') + "tail");
  // At 84 characters the item cannot fit on any row. It still starts on a fresh one, fills it and
  // runs on, where the printer would keep it in one line.
  ExpectRows(screen, {"ab", std::string(80, 'x'), "tail"});
  EXPECT_EQ(screen.Row(), 3);
  EXPECT_EQ(screen.Column(), 5);
}

TEST(ScreenTest, NumbersCarryASignPositionAndATrailingBlank) {
  Screen screen;
  screen.Text("choose a number 1 - ");
  screen.Number(58);
  screen.Text(" and press return");
  screen.LineEnd();
  screen.Number(7);
  screen.Text(") ");
  screen.Number(-12);
  // The bar makes the blank after -12 visible, which would otherwise be lost among the blank cells
  // at the end of the row.
  screen.Text("|");
  ExpectRows(screen, {"choose a number 1 -  58  and press return", " 7 ) -12 |"});
}

TEST(ScreenTest, ANumberIsFitTestedWithItsBlanks) {
  struct Case {
    int column;
    int expected_row;  // of the number's sign position
  };
  // " 58 " is four characters long.
  constexpr Case kCases[] = {{76, 1}, {77, 1}, {78, 2}, {80, 2}};
  for (const Case& c : kCases) {
    SCOPED_TRACE("column " + std::to_string(c.column));
    Screen screen;
    screen.Locate(1, c.column);
    screen.Number(58);
    const int start_column = c.expected_row == 1 ? c.column : 1;
    // The first cell holds the sign blank, so the digit is looked for one column further on.
    EXPECT_EQ(screen.At(c.expected_row, start_column + 1), '5');
  }
}

// Rows 1-25 labelled with their own number.
Screen LabelledScreen() {
  Screen screen;
  for (int row = 1; row <= Screen::kRows; ++row) {
    // Each row is reached with Locate, because line ends would scroll the labels away at the
    // bottom.
    screen.Locate(row, 1);
    screen.Text("row " + std::to_string(row));
  }
  return screen;
}

// Rows 1-22 moved up, row 25 untouched; the caller checks rows 23 and 24.
void ExpectScrolledOnce(const Screen& screen) {
  for (int row = 1; row <= 22; ++row) {
    // After one scroll, row r shows the label of row r + 1.
    EXPECT_EQ(screen.RowText(row), Padded("row " + std::to_string(row + 1))) << "row " << row;
  }
  EXPECT_EQ(screen.RowText(25), Padded("row 25"));
  EXPECT_EQ(screen.Row(), 24);
  EXPECT_EQ(screen.Column(), 1);
}

TEST(ScreenTest, LineEndOnRow24ScrollsRows1To24AndLeavesRow25Alone) {
  Screen screen = LabelledScreen();
  screen.Locate(24, 10);
  screen.LineEnd();
  ExpectScrolledOnce(screen);
  EXPECT_EQ(screen.RowText(23), Padded("row 24"));
  EXPECT_EQ(screen.RowText(24), Padded(""));
}

TEST(ScreenTest, WritingColumn80OfRow24Scrolls) {
  Screen screen = LabelledScreen();
  screen.Locate(24, 79);
  screen.Text("xy");
  ExpectScrolledOnce(screen);
  // The full row has already moved up to row 23 when it is checked. Columns 79 and 80 are string
  // positions 78 and 79.
  EXPECT_EQ(screen.RowText(23), Padded("row 24").replace(78, 2, "xy"));
  EXPECT_EQ(screen.RowText(24), Padded(""));
}

TEST(ScreenTest, MovingDownFromRow25ScrollsRows1To24AndLandsOnRow24) {
  Screen screen = LabelledScreen();
  screen.Locate(25, 1);
  // There is no row below 25, so the cursor ends on row 24 and the text of row 25 stays where it
  // is.
  screen.LineEnd();
  ExpectScrolledOnce(screen);
  EXPECT_EQ(screen.RowText(23), Padded("row 24"));
  EXPECT_EQ(screen.RowText(24), Padded(""));
}

TEST(ScreenTest, LocateClampsToTheScreen) {
  struct Case {
    int row, column, expected_row, expected_column;
  };
  // Row and column are limited separately: (-5, 90) becomes (1, 80), and a bad row leaves a good
  // column as it was.
  constexpr Case kCases[] = {
      {0, 0, 1, 1}, {-5, 90, 1, 80}, {26, 40, 25, 40}, {12, 81, 12, 80}, {25, 80, 25, 80}};
  for (const Case& c : kCases) {
    Screen screen;
    screen.Locate(c.row, c.column);
    EXPECT_EQ(screen.Row(), c.expected_row) << c.row << "," << c.column;
    EXPECT_EQ(screen.Column(), c.expected_column) << c.row << "," << c.column;
  }
}

TEST(ScreenTest, EraseBackBlanksTheCellBeforeTheCursor) {
  Screen screen;
  // A full row puts the cursor at the start of row 2, so "bc" stands in columns 1 and 2 there.
  screen.Text(std::string(80, 'a'));
  screen.Text("bc");
  screen.EraseBack();
  EXPECT_EQ(screen.Column(), 2);
  ExpectRows(screen, {std::string(80, 'a'), "b"});
  screen.EraseBack();
  screen.EraseBack();  // from column 1 back to column 80 of the row above
  EXPECT_EQ(screen.Row(), 1);
  EXPECT_EQ(screen.Column(), 80);
  // Crossing the row edge blanks column 80 above, which leaves 79 of the 80 letters.
  ExpectRows(screen, {std::string(79, 'a'), ""});
}

TEST(ScreenTest, EraseBackStopsAtTheTopLeftCorner) {
  Screen screen;
  screen.Text("a");
  screen.EraseBack();
  const auto version = screen.version();
  screen.EraseBack();
  EXPECT_EQ(screen.Row(), 1);
  EXPECT_EQ(screen.Column(), 1);
  // With nothing before the cursor the call must do nothing at all, so it does not count as a
  // change.
  EXPECT_EQ(screen.version(), version);
  EXPECT_EQ(screen.RowText(1), Padded(""));
}

TEST(ScreenTest, VersionChangesWithEveryChangeAndNotWithReads) {
  Screen screen;
  auto version = screen.version();
  // Stores the new version after comparing, so each check below covers just the call made since
  // the previous one.
  const auto changed = [&] {
    const bool result = screen.version() != version;
    version = screen.version();
    return result;
  };
  screen.Text("a");
  EXPECT_TRUE(changed());
  screen.Zone();
  EXPECT_TRUE(changed());
  screen.LineEnd();
  EXPECT_TRUE(changed());
  // Moving the cursor counts as a change although no cell is altered.
  screen.Locate(5, 5);
  EXPECT_TRUE(changed());
  screen.Clear();
  EXPECT_TRUE(changed());
  (void)screen.RowText(1);
  (void)screen.Row();
  (void)screen.At(1, 1);
  EXPECT_FALSE(changed());
}

}  // namespace
}  // namespace ico::platform
