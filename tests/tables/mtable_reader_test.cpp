/*
 * Checks how ReadMultiplicationTable turns text into a 60 by 60 table: which separators and number
 * forms it takes, how it rounds, what its errors say and where it stops reading. Most tests build
 * a well-formed list of 3600 items, change one item or the separators, and read the text through a
 * string stream. Values need only lie in 1-60, because the reader does not check that the table is
 * a group.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tables/mtable_reader.h"
#include "tables/startup_error.h"

namespace ico::tables {
namespace {

constexpr int kCount = kOrderI * kOrderI;

// Item i (1-based) of a well-formed file: any value 1-60 will do for the reader.
std::string Item(int i) { return std::to_string((i * 7) % 60 + 1); }

// A smaller count gives a file that ends too early.
std::vector<std::string> Items(int count = kCount) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i) items.push_back(Item(i));
  return items;
}

// One row of 60 to a line, commas within the line.
std::string Join(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    text += items[i];
    // The last item gets a separator too: a full table ends with a line end, but 3599 items end
    // with a comma, since 3599 is not a multiple of 60.
    text += (i + 1) % kOrderI == 0 ? "\n" : ",";
  }
  return text;
}

// The position counts from 1, as the error messages do, and must lie in 1-3600.
std::string Replaced(int position, const std::string& text) {
  std::vector<std::string> items = Items();
  items[position - 1] = text;
  return Join(items);
}

RotationTable Read(const std::string& text) {
  std::istringstream in(text);
  return ReadMultiplicationTable(in, "MTABLE.DTA");
}

// Only StartupError is turned into text; another exception would fail the calling test.
std::string ErrorOf(const std::string& text) {
  try {
    Read(text);
  } catch (const StartupError& e) {
    return e.what();
  }
  return "(no error)";
}

// Turns a 1-based item number into row and column: item 60 is [0][59] and item 61 is [1][0].
Element At(const RotationTable& table, int item) {
  return table[(item - 1) / kOrderI][(item - 1) % kOrderI];
}

TEST(MtableReaderTest, ReadsRowByRow) {
  const RotationTable table = Read(Join(Items()));
  // ASSERT stops at the first wrong item, so a shifted table does not report thousands of
  // failures.
  for (int i = 1; i <= kCount; ++i) ASSERT_EQ(At(table, i), std::stoi(Item(i))) << i;
  EXPECT_EQ(table[0][1], std::stoi(Item(2)));   // item 2 is row 1, column 2
  EXPECT_EQ(table[1][0], std::stoi(Item(61)));  // item 61 starts row 2
}

TEST(MtableReaderTest, RefusesBadFilesNamingPositionAndValue) {
  // This text already ends with a comma, which by itself does not start another item. The case
  // that adds a second comma does create an empty item 3600, hence its different message.
  std::vector<std::string> short_file = Items(kCount - 1);
  struct Case {
    const char* what;
    std::string text, message;
  };
  // An item must be a number as a whole before its range is looked at, and the range applies to
  // the rounded value. The message quotes the item as written and adds the rounded value when that
  // differs: 60.6 is shown with "rounds to 61". Control bytes are quoted as hex escapes, and a
  // number too large to hold, such as 1E400, counts as out of range.
  const Case kCases[] = {
      {"empty file", "", "MTABLE.DTA ends after 0 numbers; 3600 are needed"},
      {"blank lines only", "\n \n\t\n", "MTABLE.DTA ends after 0 numbers; 3600 are needed"},
      {"3599 numbers", Join(short_file), "MTABLE.DTA ends after 3599 numbers; 3600 are needed"},
      {"3599 numbers and blank lines", Join(short_file) + "\n \r\n\n",
       "MTABLE.DTA ends after 3599 numbers; 3600 are needed"},
      {"3599 numbers and an empty item", Join(short_file) + ",",
       "MTABLE.DTA item 3600 is not a number: ''"},
      {"letter", Replaced(1800, "x"), "MTABLE.DTA item 1800 is not a number: 'x'"},
      {"word", Replaced(1, "abc"), "MTABLE.DTA item 1 is not a number: 'abc'"},
      {"two numbers without a comma", Replaced(9, "1 2"),
       "MTABLE.DTA item 9 is not a number: '1 2'"},
      {"number with a tail", Replaced(10, "12a"), "MTABLE.DTA item 10 is not a number: '12a'"},
      {"bare exponent", Replaced(11, "1E"), "MTABLE.DTA item 11 is not a number: '1E'"},
      {"bare sign", Replaced(12, "-"), "MTABLE.DTA item 12 is not a number: '-'"},
      {"empty item", Replaced(7, ""), "MTABLE.DTA item 7 is not a number: ''"},
      {"control byte", Replaced(8, "4\x01"), "MTABLE.DTA item 8 is not a number: '4\\x01'"},
      {"zero", Replaced(5, "0"), "MTABLE.DTA item 5 is 0, outside 1-60"},
      {"61", Replaced(3600, "61"), "MTABLE.DTA item 3600 is 61, outside 1-60"},
      {"minus one", Replaced(2, "-1"), "MTABLE.DTA item 2 is -1, outside 1-60"},
      {"0.4 rounds to 0", Replaced(3, "0.4"),
       "MTABLE.DTA item 3 is 0.4 (rounds to 0), outside 1-60"},
      {"0.5 rounds to even 0", Replaced(4, ".5"),
       "MTABLE.DTA item 4 is .5 (rounds to 0), outside 1-60"},
      {"60.6 rounds to 61", Replaced(6, "60.6"),
       "MTABLE.DTA item 6 is 60.6 (rounds to 61), outside 1-60"},
      {"huge", Replaced(13, "1E400"), "MTABLE.DTA item 13 is 1E400, outside 1-60"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorOf(c.text), c.message);
  }
}

TEST(MtableReaderTest, RoundsToNearestWithHalvesToEven) {
  struct Case {
    const char* text;
    int value;
  };
  // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and 60.5 still falls inside
  // the range as 60. The exponent may be written with D as well as E: 4.5D0 is 4.5, which rounds
  // to 4.
  constexpr Case kCases[] = {
      {"1.5", 2},  {"2.5", 2}, {"3.5", 4},  {"59.5", 60}, {"60.5", 60}, {"0.6", 1},
      {"7.49", 7}, {"+9", 9},  {"6E1", 60}, {"4.5D0", 4}, {"12.", 12},  {"0012", 12},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    // Item 100 lies in row 2, column 40, so the odd form has ordinary items on both sides.
    EXPECT_EQ(At(Read(Replaced(100, c.text)), 100), c.value);
  }
}

TEST(MtableReaderTest, AnyMixOfCommasLineEndsAndBlanksLoadsTheSameTable) {
  const std::vector<std::string> items = Items();
  const RotationTable expected = Read(Join(items));
  // A comma together with line ends and blanks makes one separator, whichever comes first; none of
  // these holds two commas, which would enclose an empty item.
  const char* kSeparators[] = {",",   "\n",    "\r\n",   ",\n",      "\n,",
                               " , ", "\t,\t", "\n\n\n", ",\r\n\r\n"};
  std::string spread;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) spread += kSeparators[i % std::size(kSeparators)];
    // Every third item also gets blanks in front, including the first of the file.
    spread += (i % 3 == 0 ? " \t" : "") + items[i];
  }
  EXPECT_EQ(Read(spread), expected);
  // Blank lines before the first number must not count as items.
  std::string one_per_line = "\n\n";
  for (const std::string& item : items) one_per_line += item + "\r\n";
  EXPECT_EQ(Read(one_per_line), expected);
  std::string one_line;
  for (const std::string& item : items) one_line += item + ",";
  EXPECT_EQ(Read(one_line), expected);
}

TEST(MtableReaderTest, NothingAfterThe3600thNumberIsRead) {
  const std::string table = Join(Items());
  // The final line end is cut off and replaced by one followed by text that would be refused if it
  // were read as items.
  const std::string text = table.substr(0, table.size() - 1) + "\nnot, a, number,,\x1A";
  std::istringstream in(text);
  ReadMultiplicationTable(in, "MTABLE.DTA");
  // This offset is just past the last digit, so even the separator after the last number is left
  // in the stream.
  EXPECT_EQ(static_cast<std::size_t>(in.tellg()), table.size() - 1);
}

TEST(MtableReaderTest, OverlongItemIsRefusedWithoutReadingItAll) {
  // With no separator anywhere, a reader that collected the whole item first would take in all ten
  // million digits.
  const std::string text(10'000'000, '7');
  std::istringstream in(text);
  try {
    ReadMultiplicationTable(in, "MTABLE.DTA");
    FAIL() << "accepted a ten-million digit number";
  } catch (const StartupError& e) {
    const std::string message = e.what();
    EXPECT_EQ(message.rfind("MTABLE.DTA item 1 is not a number: '777", 0), 0u) << message;
    // The quoted item has to be cut short to keep the message readable.
    EXPECT_LT(message.size(), 120u);
  }
  // Reading must stop within the first thousand characters, not merely shorten the message
  // afterwards.
  EXPECT_LT(static_cast<long>(in.tellg()), 1000);
}

}  // namespace
}  // namespace ico::tables
