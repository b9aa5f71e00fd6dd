/*
 * Checks the numbering scheme printout from its readiness screen to the last form feed. M or m
 * cancels before anything reaches the port, while another key sends the printer setup and three
 * pages; the returned step is the multiplication menu in both cases. The printed bytes are cut
 * into lines and compared page by page with rows built from fixed columns and the symbols of the
 * test tables.
 */
#include "features/multiplication/numbering_scheme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/headless.h"
#include "support/screen_rows.h"

namespace ico::features::multiplication {
namespace {

using support::ExpectRows;
using support::Placed;
using support::TrimRight;

using ico::support::PrinterLines;

using support::Headless;

TEST(NumberingSchemeTest, ReadinessScreenAndMainMenuKeysPrintNothing) {
  for (const char* key : {"M", "m"}) {
    SCOPED_TRACE(key);
    Headless h;
    h.console.Keys(key);
    EXPECT_EQ(NumberingSchemePrintout(h.ctx), Step::kMultiplicationMenu);
    // clang-format off
    ExpectRows(h.console.last(),
               {
                   "",
                   "",
                   "",
                   "",
                   "  TO PRINT OUT THE NUMBERING SCHEME FOR THE ICOSAHEDRAL GROUPS:",
                   "",
                   "              MAKE SURE PRINTER IS READY",
                   "",
                   "",
                   " KEY IN M TO RETURN TO MULTIPLICATION MENU OR ANY OTHER KEY TO",
                   "    PRINT THE NUMBERING SCHEME FOR THE ICOSAHEDRAL GROUPS",
                   "",
               });
    // clang-format on
    EXPECT_TRUE(h.port.bytes().empty());
    // Cancelling must also leave the line width alone; the printout is what raises it to 136.
    EXPECT_EQ(h.printer.width(), 80);
  }
}

TEST(NumberingSchemeTest, AnyOtherKeyPrintsThreePagesOfTwentyEntries) {
  Headless h;
  h.console.Keys("x");
  EXPECT_EQ(NumberingSchemePrintout(h.ctx), Step::kMultiplicationMenu);
  // The message is still on the screen after the function has returned, so it can be read from the
  // live screen and needs no snapshot.
  EXPECT_EQ(TrimRight(h.console.screen().RowText(5)),
            "  PRINTING THE NUMBERING SCHEME FOR ELEMENTS OF THE ICOSAHEDRAL GROUPS");
  EXPECT_EQ(h.printer.width(), 136);  // stays for the rest of the run

  // The escape character is split from CB because C and B are hex digits and would become part of
  // \x1b.
  const std::string setup =
      "\x1b"
      "CB\r\n"
      "\x1bN\x05\r\n"
      "\x1b\x0f\r\n";
  const std::string bytes = h.port.text();
  // An assertion, because the lines below are cut at the length of this setup and would be shifted
  // if it differed.
  ASSERT_EQ(bytes.substr(0, setup.size()), setup);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\x0c'), 3);

  const std::vector<std::string> lines = PrinterLines(bytes.substr(setup.size()));
  // Ten rows of heading, twenty entries with an empty line after each, and the line with the form
  // feed make 51 lines.
  constexpr std::size_t kPageLines = 10 + 40 + 1;
  ASSERT_EQ(lines.size(), 3 * kPageLines);

  // The last column title starts at column 113 and has 10 letters, so it ends at column 122, just
  // where the rule does.
  const std::string rule(122, '-');
  const std::string header = Placed({{1, "NUMBER"},
                                     {15, "INTERNATIONAL"},
                                     {43, "SCHONFLIES"},
                                     {71, "NUMBER"},
                                     {85, "INTERNATIONAL"},
                                     {113, "SCHONFLIES"}});
  const tables::GroupTables& t = support::TestTables();
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const auto first = lines.begin() + static_cast<long>((page - 1) * kPageLines);
    // The heading of the third page is indented by 30 blanks, the other two by 37.
    const std::string heading = std::string(page < 3 ? 37 : 30, ' ') +
                                "NUMBERING SCHEME FOR THE ELEMENTS OF THE ICOSAHEDRAL GROUPS";
    const std::vector<std::string> expected_top = {
        heading,
        "",
        std::string(44, ' ') + "ELEMENTS 1 - 60  : ICOSAHEDRAL GROUP 235 (I)",
        "",
        std::string(44, ' ') + "ELEMENTS 1 - 120 : ICOSAHEDRAL GROUP 2/M3-5- (Ih)",
        "",
        rule,
        header,
        rule,
        ""};
    EXPECT_EQ(std::vector<std::string>(first, first + 10), expected_top);
    for (int i = 0; i < 20; ++i) {
      // Page 3 starts at 20 * 2 + 1 = 41 and ends at 60. With 60 + k in the right half, the three
      // pages list 1 to 120 once each.
      const int k = 20 * (page - 1) + 1 + i;
      SCOPED_TRACE(k);
      // Sign position of k at column 3, its digits from 4; 60 + k has its sign at column 71.
      EXPECT_EQ(first[10 + 2 * i],
                Placed({{4, std::to_string(k)},
                        {15, std::string(t.Symbol(tables::Notation::kInternational, k))},
                        {43, std::string(t.Symbol(tables::Notation::kSchoenflies, k))},
                        {72, std::to_string(60 + k)},
                        {85, std::string(t.Symbol(tables::Notation::kInternational, 60 + k))},
                        {113, std::string(t.Symbol(tables::Notation::kSchoenflies, 60 + k))}}));
      EXPECT_EQ(first[11 + 2 * i], "");
    }
    // The last entry stands at index 10 + 2 * 19 = 48 and its empty line at 49, which leaves 50
    // for the form feed.
    EXPECT_EQ(first[50], "\x0c");
  }
  // The loop takes its symbols from the tables, so this row with literal symbols ties the printout
  // to known text.
  EXPECT_EQ(lines[10],
            Placed({{4, "1"}, {15, "1"}, {43, "C1"}, {72, "61"}, {85, "1-"}, {113, "I"}}));
}

}  // namespace
}  // namespace ico::features::multiplication
