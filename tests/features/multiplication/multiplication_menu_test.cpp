/*
 * Walks through the multiplication menu and the screens behind it with scripted keys. Most checks
 * read the console's snapshots, which show the screen at each wait for a key, so the order of the
 * snapshots is the path taken through the menus. Beep counts show which keys were refused, and the
 * bytes at the port show whether a printout took place. The last test enters the menu from the
 * main menu of the whole program.
 */
#include "features/multiplication/multiplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless.h"
#include "support/screen_rows.h"

namespace ico::features::multiplication {
namespace {

using support::ExpectRows;

using support::Headless;

// The three empty rows at the top put the title on row 4, the row that the navigation test reads
// to tell the screens apart.
const std::vector<std::string> kMenuRows = {
    "",
    "",
    "",
    "                       MULTIPLICATION MENU",
    "",
    "",
    "       1) PRINT OUT THE NUMBERING SCHEME FOR ELEMENTS OF THE",
    "                      ICOSAHEDRAL GROUPS",
    "",
    "       2) PRINT OUT THE MULTIPLICATION TABLES OF THE",
    "                      ICOSAHEDRAL GROUPS",
    "",
    "       3) CALCULATE THE PRODUCT OF TWO ELEMENTS OF THE",
    "                      ICOSAHEDRAL GROUPS",
    "",
    "       R) RETURN TO MAIN MENU",
    "",
    "",
    "",
    " KEY IN 1, 2, 3, OR R",
    "",
};

const std::string kMenuTitle = "                       MULTIPLICATION MENU";
const std::string kTableMenuTitle = "              MULTIPLICATION TABLE MENU SCREEN";
const std::string kProductMenuTitle = "                              PRODUCT MENU";
const std::string kGroupTitle = " CALCULATION OF PRODUCTS FOR THE ICOSAHEDRAL GROUP 235";

TEST(MultiplicationMenuTest, MenuScreenBeepsOnWrongKeysAndReturnsOnR) {
  for (const char* keys : {"R", "xM0r"}) {
    SCOPED_TRACE(keys);
    Headless h;
    h.console.Keys(keys);
    MultiplicationMenu(h.ctx);
    EXPECT_EQ(h.console.keys_left(), 0u);
    // All keys but the last are refused: in xM0r the keys x, M and 0 beep and r leaves, which
    // makes 4 - 1 = 3 beeps. M has no meaning on this menu.
    EXPECT_EQ(h.console.beeps(), static_cast<int>(std::string(keys).size()) - 1);
    ExpectRows(h.console.last(), kMenuRows);
  }
}

TEST(MultiplicationMenuTest, TheThreeMenusLeadToEachOther) {
  Headless h;
  // Table menu and back; product menu, a group screen and back by M and by P; the main menu.
  h.console.Keys("23").Keys("3M").Keys("31M").Keys("32P").Keys("1R");
  MultiplicationMenu(h.ctx);
  EXPECT_EQ(h.console.keys_left(), 0u);
  EXPECT_EQ(h.console.beeps(), 0);
  std::vector<std::string> titles;
  for (const platform::Snapshot& s : h.console.snapshots()) titles.push_back(s.Trimmed(4));
  const std::string group2_title =
      " CALCULATION OF PRODUCTS FOR THE ICOSAHEDRAL GROUP 2/M3-5- (Ih)";
  EXPECT_EQ(titles, (std::vector<std::string>{kMenuTitle, kTableMenuTitle, kMenuTitle,
                                              kProductMenuTitle, kMenuTitle, kProductMenuTitle,
                                              kGroupTitle, kMenuTitle, kProductMenuTitle,
                                              group2_title, kProductMenuTitle, kGroupTitle}));
}

TEST(MultiplicationMenuTest, PrintoutsComeBackToTheMenuAndMOnAReadinessScreenPrintsNothing) {
  struct Case {
    const char* keys;
    bool prints;
  };
  // The scripts that start with 2 go through the table menu and need one more key before the one
  // that decides. M or m there cancels, and another key prints.
  for (const Case& c : {Case{"1M", false}, Case{"21 m", false}, Case{"22 M", false},
                        Case{"1x", true}, Case{"21  ", true}}) {
    SCOPED_TRACE(c.keys);
    Headless h;
    // The added R is meant for the multiplication menu, and the last snapshot proves that it was
    // pressed there and not on the table menu.
    h.console.Keys(c.keys).Keys("R");
    MultiplicationMenu(h.ctx);
    EXPECT_EQ(h.console.keys_left(), 0u);
    EXPECT_EQ(h.port.bytes().empty(), !c.prints);
    ExpectRows(h.console.last(), kMenuRows);
  }
}

TEST(MultiplicationMenuTest, MainMenuKeyThreeOpensTheMenuAndRGoesBack) {
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  console.Keys("1").Keys(" ").Keys("3").Keys("R");
  ASSERT_TRUE(support::RunProgramWith(console, port, 3, MultiplicationMenu));
  const std::vector<platform::Snapshot>& snaps = console.snapshots();
  // Without this guard the index size() - 2 below would wrap around, since size() is unsigned.
  ASSERT_GE(snaps.size(), 2u);
  ExpectRows(snaps[snaps.size() - 2], kMenuRows);
  EXPECT_EQ(console.last().Trimmed(1), "                              MAIN MENU");
}

}  // namespace
}  // namespace ico::features::multiplication
