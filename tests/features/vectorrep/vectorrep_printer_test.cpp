/*
 * Checks the printed form of the element listing at two levels. Two tests write a single entry to
 * a memory port and compare it line by line at widths 80 and 136; the others run the whole feature
 * in a VectorRepWorld and examine the bytes its port collected. In those runs the keys are queued
 * before Enter, because Enter plays the session through to its end: a blank passes the title, 2
 * starts the print listing and 3 leaves the menu. Printer settings made before Enter, such as
 * width and perforation skip, carry over into the listing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/vectorrep/element_entry.h"
#include "support/vectorrep.h"

namespace ico::features::vectorrep {
namespace {

using ico::support::PrinterLines;

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa". The heading text counted below cannot overlap itself.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Calls the entry writer directly, with no menu or console, so the result holds the entry's lines
// and nothing the listing adds between elements. The check inside is an EXPECT because an ASSERT
// cannot be used in a function that returns a value.
std::vector<std::string> PrintedElementTwo(int width) {
  // The builders report their progress through this callback, and here there is no countdown to
  // show.
  const auto none = [](int) {};
  const core::VectorMatrices matrices = core::BuildMatrices(none);
  const core::VertexPermutations permutations =
      core::ComputePermutations(matrices, core::BuildIcosahedronVertices(), none);
  platform::MemoryPort port;
  platform::Printer printer(port);
  printer.SetWidth(width);
  WriteElementEntry(printer, EntryDevice::kPrinter, {support::TestTables(), matrices, permutations},
                    2);
  EXPECT_TRUE(port.text().ends_with("\r\n")) << "output ends inside a line";
  return PrinterLines(port.text());
}

// Head and tail are the same at both widths; the matrix rows between them are what the width
// changes.
const std::vector<std::string> kElementTwoHead = {
    "ELEMENT #      INTERNATIONAL NOTATION         SCHONFLIES NOTATION",
    "------------------------------------------------------------------------",
    " 2                          2(4 5)                      C2(4 5)",
    "------------------------------------------------------------------------",
    "",
};
// Element 2 is diag(1, -1, -1), its own inverse, so the vertices swap in six pairs: 1 goes to 9
// and 9 to 1. The blank that number formatting puts after each value reaches the paper and has to
// stay in these strings.
const std::vector<std::string> kElementTwoTail = {
    "",
    "",
    "      1       ------->       9 ",
    "      2       ------->       12 ",
    "      3       ------->       10 ",
    "      4       ------->       5 ",
    "      5       ------->       4 ",
    "      6       ------->       8 ",
    "      7       ------->       11 ",
    "      8       ------->       6 ",
    "      9       ------->       1 ",
    "      10      ------->       3 ",
    "      11      ------->       7 ",
    "      12      ------->       2 ",
};

// The head is taken by value, so appending to it leaves the shared constant untouched.
std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& body,
                                const std::vector<std::string>& tail) {
  head.insert(head.end(), body.begin(), body.end());
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The third matrix entry starts in column 57, the last whole zone of an 80-column line. The first
// zone advance after it therefore ends the line, and the second sends 14 blanks on the next one,
// which gives the line of blanks before the empty line.
TEST(VectorRepPrinterTest, ElementEntryAtWidth80PushesTheZonesOntoALineOfBlanks) {
  const std::string blanks14(14, ' ');
  // clang-format off
  EXPECT_EQ(PrintedElementTwo(80),
            Joined(kElementTwoHead,
                   {
                       "1                           0                           0",
                       blanks14,
                       "",
                       "0                           -1                          0",
                       blanks14,
                       "",
                       "0                           0                           -1",
                       blanks14,
                       "",
                   },
                   kElementTwoTail));
  // clang-format on
}

// Both zone advances fit on the row here, so it is filled through column 84: an entry ending in
// column 57 is followed by 27 blanks, and "-1", ending in column 58, by 26.
TEST(VectorRepPrinterTest, ElementEntryAtWidth136KeepsTheZonesOnTheRow) {
  // The third entry ends in column 57 or 58; the zones then run to column 85.
  // clang-format off
  EXPECT_EQ(
      PrintedElementTwo(136),
      Joined(
          kElementTwoHead,
          {
              "1                           0                           0" + std::string(27, ' '),
              "",
              "0                           -1                          0" + std::string(27, ' '),
              "",
              "0                           0                           -1" + std::string(26, ' '),
              "",
          },
          kElementTwoTail));
  // clang-format on
}

TEST(VectorRepPrinterTest, FullListingPutsTwoElementsOnEachOf60Pages) {
  VectorRepWorld world;
  world.console.Keys(" 2").Keys("3");
  world.Enter();
  const std::string text = world.port.text();

  EXPECT_EQ(Count(text, "ELEMENT #"), 120u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 60);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\x1b'), 0) << "no printer set-up is sent";
  std::size_t page_start = 0;
  for (int page = 1; page <= 60; ++page) {
    SCOPED_TRACE(page);
    // Three line ends followed by a form feed line mark the end of a page; the search starts at
    // the current page so that pages are taken in order.
    const std::size_t feed = text.find("\r\n\r\n\r\n\f\r\n", page_start);
    ASSERT_NE(feed, std::string::npos);
    const std::string body = text.substr(page_start, feed - page_start);
    EXPECT_EQ(Count(body, "ELEMENT #"), 2u);
    for (const int e : {2 * page - 1, 2 * page}) {
      // The dash from the rule above ties the match to the heading row, and the blank after the
      // number keeps element 1 from matching 12 or 120.
      EXPECT_NE(body.find("-\r\n " + std::to_string(e) + " "), std::string::npos) << e;
    }
    // The matched mark is nine bytes long: four line ends of two bytes and the form feed.
    page_start = feed + 9;
  }
  EXPECT_EQ(page_start, text.size()) << "the last form feed ends the listing";

  EXPECT_EQ(world.console.presented.back()[2],
            "PRESS M TO INTERUPT PRINTING AND RETURN TO TYPE/PRINT MENU");
  EXPECT_EQ(support::Rows(world.console.last()), kTypePrintMenu);
}

// After the symbol printout (width 80, 10 lines skipped over each perforation) two elements
// take 62 lines but a page left only 56 for them, so every second sheet held an element's
// tail: the listing now prints without the skip, 60 sheets of two whole elements, and puts
// the skip back at the end. After a condensed set-up two elements fit and nothing is sent.
TEST(VectorRepPrinterTest, FullListingAfterTheSymbolPrintoutStillGives60SheetsOfTwoElements) {
  VectorRepWorld world;
  platform::PrinterSetupNormal(world.printer);
  world.printer.FormFeed();
  // Drops the bytes sent so far but not the printer's settings, so the listing starts with width
  // 80 and the skip in force.
  world.port.clear();
  EXPECT_EQ(world.printer.PrintableLines(), 56);
  world.console.Keys(" 2").Keys("3");
  world.Enter();

  const std::vector<std::string> lines = PrinterLines(world.port.text());
  EXPECT_EQ(lines.front(), "\x1bO");
  // The line feed here is the skip count, 10, and not a line end. It survives because the port
  // text is split at carriage return plus line feed.
  EXPECT_EQ(lines.back(), "\x1bN\n");
  // Lines from the top of each sheet: the first holds the line that cancels the skip, each
  // later one the line end of the form feed that began it.
  std::vector<int> sheet_lines = {1};
  int elements_on_sheet = 0;
  // The first and last lines, which cancel and restore the skip, are left out of the walk. An
  // element takes 28 lines plus three empty ones, so a sheet counts 1 + 2 * 31 = 63 lines.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    if (lines[i] == "\f") {
      EXPECT_EQ(elements_on_sheet, 2) << "sheet " << sheet_lines.size();
      sheet_lines.push_back(1);
      elements_on_sheet = 0;
      continue;
    }
    ++sheet_lines.back();
    if (lines[i].starts_with("ELEMENT #")) ++elements_on_sheet;
  }
  EXPECT_EQ(sheet_lines.size(), 61u) << "60 sheets and the line that puts the skip back";
  // Stops before the last entry, which stands for the started sheet that holds no element.
  for (std::size_t sheet = 0; sheet + 1 < sheet_lines.size(); ++sheet) {
    EXPECT_LE(sheet_lines[sheet], world.printer.page_length()) << sheet;
    EXPECT_GT(sheet_lines[sheet], 56) << "two elements no longer fit above the skip";
  }
  // The printer object has to agree with what was sent, or the next printout would reckon with the
  // wrong page.
  EXPECT_EQ(world.printer.perforation_skip(), 10);
  EXPECT_EQ(world.printer.width(), 80);

  // At width 136 the matrix takes six lines instead of nine, so an element with its empty lines
  // takes 28 and two take 56.
  VectorRepWorld condensed;
  platform::PrinterSetupCondensed(condensed.printer);
  condensed.port.clear();
  condensed.console.Keys(" 2").Keys("3");
  condensed.Enter();
  const std::string text = condensed.port.text();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\x1b'), 0);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 60);
}

// One waiting key is used up after each element: a after the first, b after the second, M after
// the third. The single form feed is the one that follows element 2.
TEST(VectorRepPrinterTest, MStopsAfterTheCurrentElementAndOtherKeysAreConsumed) {
  VectorRepWorld world;
  world.console.Keys(" 2").Typeahead("abM").Keys("3");
  world.Enter();
  const std::string text = world.port.text();

  EXPECT_EQ(Count(text, "ELEMENT #"), 3u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 1);
  // Element 3 is diag(-1, 1, -1): it takes vertex 12 (-t, 0, -1) to vertex 1 (t, 0, 1).
  const std::string last_lines = "      12      ------->       1 \r\n\r\n\r\n\r\n";
  ASSERT_GE(text.size(), last_lines.size());
  EXPECT_EQ(text.substr(text.size() - last_lines.size()), last_lines)
      << "stops after element 3's three empty lines, without a form feed";
  EXPECT_EQ(world.console.keys_left(), 0u);
  EXPECT_EQ(support::Rows(world.console.last()), kTypePrintMenu);
}

TEST(VectorRepPrinterTest, ListingUsesTheWidthInForce) {
  VectorRepWorld world;
  world.printer.SetWidth(136);
  // The lower-case m stops the listing after element 1, which is enough to see the width at work.
  world.console.Keys(" 2").Typeahead("m").Keys("3");
  world.Enter();
  const std::vector<std::string> lines = PrinterLines(world.port.text());
  ASSERT_GE(lines.size(), 6u);
  // Five heading lines come first, so index 5 is the first matrix row. Its 27 trailing blanks
  // appear because both zone advances stay on the row at width 136.
  EXPECT_EQ(lines[5],
            "1                           0                           0" + std::string(27, ' '));
  EXPECT_EQ(world.printer.width(), 136);
}

}  // namespace
}  // namespace ico::features::vectorrep
