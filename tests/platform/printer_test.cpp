/*
 * Exercises the printer's line handling against ports that record what arrives. Text, numbers,
 * zones and raw bytes gather in the current line, whose length decides whether the next item still
 * fits, and a line end passes the line to the port in one write. Tests therefore end the line
 * before they look at the port. Set-up calls send their codes and also change the width the
 * printer reckons with, and clearing the port does not undo that.
 */
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/printer_port.h"

namespace ico::platform {
namespace {

std::string Symbol(char c) { return std::string(12, c); }

// Counts the line ends the printer reports to its port and keeps each write apart.
class CountingPort : public MemoryPort {
 public:
  // Copies the bytes, since the span is just a view of the caller's buffer, and then forwards them
  // so that text() keeps working.
  void Write(std::span<const std::uint8_t> bytes) override {
    writes.emplace_back(bytes.begin(), bytes.end());
    MemoryPort::Write(bytes);
  }
  void LineDone() override { ++lines; }
  int lines = 0;
  std::vector<std::string> writes;
};

TEST(PrinterTest, LineEndSendsCarriageReturnAndLineFeedAndResetsTheColumn) {
  CountingPort port;
  Printer printer(port);
  printer.Text("AB");
  // The column counts the characters already on the line, so an empty line is 0, whereas the
  // screen numbers its columns from 1.
  EXPECT_EQ(printer.column(), 2);
  printer.LineEnd();
  EXPECT_EQ(printer.column(), 0);
  printer.LineEnd();
  EXPECT_EQ(port.text(), "AB\r\n\r\n");
  EXPECT_EQ(port.lines, 2);
}

TEST(PrinterTest, ZoneAdvanceSendsBlanksUpToTheNextZone) {
  MemoryPort port;
  Printer printer(port);
  printer.Zone();
  printer.Text("x");
  printer.Zone();
  printer.Number(7);
  printer.LineEnd();
  // The first advance fills columns 1 to 14. After x in column 15, 13 blanks lead to column 29,
  // where the number begins with its sign blank.
  EXPECT_EQ(port.text(), std::string(14, ' ') + "x" + std::string(13, ' ') + " 7 \r\n");
}

TEST(PrinterTest, NineZonesFitAtWidth136AndFiveAtWidth80) {
  struct Case {
    int width;
    int zones_per_line;
  };
  // A zone is used when all of its 14 columns fit: nine end at column 126 and a tenth would need
  // 140, five end at 70 and a sixth would need 84.
  for (const Case c : {Case{136, 9}, Case{80, 5}}) {
    SCOPED_TRACE(c.width);
    MemoryPort port;
    Printer printer(port);
    printer.SetWidth(c.width);
    std::string expected;
    for (int i = 0; i < c.zones_per_line + 1; ++i) {
      const std::string symbol = Symbol(static_cast<char>('A' + i));
      printer.Text(symbol);
      printer.Zone();
      expected += symbol;
      // The advance after the last zone ends the line at once, with no trailing blanks. Elsewhere
      // two blanks fill the zone after a 12-character symbol.
      expected += i + 1 == c.zones_per_line ? "\r\n" : "  ";
    }
    printer.LineEnd();
    EXPECT_EQ(port.text(), expected + "\r\n");
  }
}

TEST(PrinterTest, AnItemThatWouldPassTheWidthStartsANewLineAndIsNeverSplit) {
  struct Case {
    int column;          // characters already on the line
    std::size_t length;  // of the next item
    bool line_end_first;
  };
  // No width is set, so 80 applies: 74 + 6 just fits and 75 + 6 does not. On an empty line an item
  // goes out whole even when it is too long, because a line end first would gain nothing.
  constexpr Case kCases[] = {
      {74, 6, false}, {75, 6, true}, {79, 1, false}, {80, 1, true}, {0, 100, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE("column " + std::to_string(c.column) + " length " + std::to_string(c.length));
    MemoryPort port;
    Printer printer(port);
    const std::string before(static_cast<std::size_t>(c.column), '.');
    const std::string item(c.length, '#');
    if (!before.empty()) printer.Text(before);
    printer.Text(item);
    EXPECT_EQ(printer.column(), static_cast<int>(c.length) + (c.line_end_first ? 0 : c.column));
    printer.LineEnd();
    EXPECT_EQ(port.text(), before + (c.line_end_first ? "\r\n" : "") + item + "\r\n");
  }
}

TEST(PrinterTest, NumbersAreFitTestedWithTheirBlanks) {
  MemoryPort port;
  Printer printer(port);
  printer.Text(std::string(77, '.'));
  printer.Number(120);  // " 120 " needs five columns; three are left
  printer.LineEnd();
  EXPECT_EQ(port.text(), std::string(77, '.') + "\r\n 120 \r\n");
}

// The first literal is split because C and B are hex digits and would be read as part of the \x1b
// escape. The line feed after N is the skip count, 10, followed by the real line end.
TEST(PrinterTest, SetUpSequencesAreSentAsLinesOfTheirOwn) {
  MemoryPort port;
  Printer printer(port);
  PrinterSetupCondensed(printer);
  EXPECT_EQ(port.text(),
            "\x1b"
            "CB\r\n"
            "\x1bN\n\r\n"
            "\x1b\x0f\r\n");
  EXPECT_EQ(printer.width(), 136);
  port.clear();
  PrinterSetupNormal(printer);
  EXPECT_EQ(port.text(),
            "\x1b@\r\n"
            "\x1bN\n\r\n");
  EXPECT_EQ(printer.width(), 80);
}

TEST(PrinterTest, FormFeedIsALineOfItsOwn) {
  MemoryPort port;
  Printer printer(port);
  printer.FormFeed();
  // The line end after the form feed already uses up the first line of the new sheet.
  EXPECT_EQ(port.text(), "\f\r\n");
  EXPECT_EQ(printer.column(), 0);
}

TEST(PrinterTest, TheWidthStaysInForceForLaterPrintoutsThatSetNone) {
  MemoryPort port;
  Printer printer(port);
  PrinterSetupCondensed(printer);
  printer.Line("first printout");
  printer.FormFeed();
  port.clear();
  // A later printout without a set-up still has room for a 130-column line.
  printer.Text(std::string(100, 'a'));
  // 100 + 30 fits in 136 columns. At width 80 a line end would come between the two items.
  printer.Text(std::string(30, 'b'));
  printer.LineEnd();
  EXPECT_EQ(port.text(), std::string(100, 'a') + std::string(30, 'b') + "\r\n");
  EXPECT_EQ(printer.width(), 136);
}

TEST(PrinterTest, RawBytesMoveTheColumnOnlyForATab) {
  CountingPort port;
  Printer printer(port);
  printer.Text("ab");
  printer.Raw({27, 'D', 20, 0});  // tab stops take no room on paper
  EXPECT_EQ(printer.column(), 2);
  // A tab counts as one column, whatever stops were set, because the printer object does not
  // follow them.
  printer.Raw({9});
  EXPECT_EQ(printer.column(), 3);
  EXPECT_EQ(port.lines, 0);
  printer.LineEnd();
  // The zero byte is added as a character, since a literal would end there, and the split keeps D
  // out of the hex escape.
  EXPECT_EQ(port.text(), std::string("ab\x1b"
                                     "D\x14") +
                             '\0' + "\t\r\n");
}

// Another program appending to the same file can place its lines only between whole lines.
TEST(PrinterTest, EachLineReachesThePortWholeInOneWriteAtItsEnd) {
  CountingPort port;
  Printer printer(port);
  printer.Text("x");
  printer.Zone();
  printer.Number(7);
  printer.Raw({9});
  printer.Text("y");
  // Nothing may reach the port before the line end, even after several items and a raw byte.
  EXPECT_TRUE(port.writes.empty());
  printer.LineEnd();
  printer.FormFeed();
  const std::vector<std::string> expected = {std::string("x") + std::string(13, ' ') + " 7 \ty\r\n",
                                             "\f\r\n"};
  EXPECT_EQ(port.writes, expected);
  EXPECT_EQ(port.lines, 2);
}

TEST(PrinterTest, AFaultFromThePortReachesTheCaller) {
  MemoryPort port;
  // The limit equals the five bytes of "abc" with its line end, so the first line passes and the
  // second fails on its first byte.
  port.InjectFault(PrinterError::kPaperOut, 5);
  Printer printer(port);
  printer.Line("abc");
  try {
    printer.Line("def");
    FAIL() << "no fault";
  } catch (const PrinterFault& fault) {
    EXPECT_EQ(fault.error(), PrinterError::kPaperOut);
  }
  EXPECT_EQ(port.text(), "abc\r\n");
}

}  // namespace
}  // namespace ico::platform
