/*
 * Drives the vector representation feature with scripted keys and compares the screens it leaves
 * with expected rows. A test queues keys, calls Enter, then reads the snapshots, one per key wait,
 * so a snapshot's index follows from counting keys: with " 1", index 0 is the title, 1 the menu
 * and 2 element 1. Keys must be queued before Enter, and a script ends with the 3 that leaves the
 * menu. Snapshots pile up across entries, so a second entry's come after the first's.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/vectorrep.h"

namespace ico::features::vectorrep {
namespace {

using support::Rows;

// All 25 rows with trailing blanks removed. The underscores of row 8 stand for the bars over the 3
// and 5 of row 9, so the two rows must keep their column alignment.
const std::vector<std::string> kTitle = {
    "",
    "",
    "                        CALCULATION OF",
    "",
    "                  THE VECTOR MATRIX REPRESENTATION",
    "                     OF THE ELEMENTS OF THE",
    "                        ICOSAHEDRAL GROUP",
    "                                _ _",
    "                            2/M 3 5 (Ih)",
    "",
    "                               AND",
    "",
    "                 THE PERMUTATIONS OF THE VERTICES",
    "                      OF THE ICOSAHEDRON",
    "",
    "",
    "",
    " press any key to begin",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

TEST(VectorRepScreenTest, TitleMarksTheDigitsThreeAndFive) {
  VectorRepWorld world;
  world.console.Keys(" 3");
  world.Enter();
  const platform::Snapshot& title = world.console.snapshots().front();
  EXPECT_EQ(Rows(title), kTitle);
  // Columns count from 1 and string indexes from 0: rows[7][32] is row 8, column 33.
  for (const int column : {33, 35}) {
    EXPECT_EQ(title.rows[7][column - 1], '_');
    EXPECT_EQ(title.rows[8][column - 1], column == 33 ? '3' : '5');
  }
}

TEST(VectorRepScreenTest, FirstEntryCountsDownBothBuildsThenShowsTheMenu) {
  VectorRepWorld world;
  world.console.Keys(" 3");
  world.Enter();

  const auto& frames = world.console.presented;
  // The first countdown runs from 120 to 1 and the second from 120 to 0, hence the one extra
  // frame. The assertion also stops the test before the loops could index past the end.
  ASSERT_EQ(frames.size(), 120u + 121u);
  for (std::size_t i = 0; i < 120; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[i][2], " CALCULATING VECTOR MATRIX REPRESENTATION");
    EXPECT_EQ(frames[i][4], "  " + std::to_string(120 - i));
  }
  for (std::size_t i = 0; i <= 120; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(frames[120 + i][2], "CALCULATING PERMUTATIONS OF THE VERTICES");
    EXPECT_EQ(frames[120 + i][4], " " + std::to_string(120 - i));
  }
  EXPECT_EQ(frames[119][4], "  1");
  EXPECT_EQ(frames.back()[4], " 0");

  ASSERT_EQ(world.console.snapshots().size(), 2u);
  EXPECT_EQ(Rows(world.console.snapshots()[1]), kTypePrintMenu);
}

TEST(VectorRepScreenTest, LaterEntriesGoFromTheTitleStraightToTheMenu) {
  VectorRepWorld world;
  world.console.Keys(" 3");
  world.Enter();
  // Dropping the first entry's 241 frames lets the empty check below catch any frame the second
  // entry presents.
  world.console.presented.clear();

  world.console.Keys(" 1");   // the listing must still see the first entry's tables
  world.console.Keys("mx3");  // leave the listing, then an ignored key, then leave
  world.Enter();
  EXPECT_TRUE(world.console.presented.empty());
  const auto& shots = world.console.snapshots();
  // Snapshots were not cleared, so the first entry's two precede the second's five, one for each
  // key of " 1mx3".
  ASSERT_EQ(shots.size(), 2u + 5u);
  EXPECT_EQ(Rows(shots[2]), kTitle);
  EXPECT_EQ(Rows(shots[3]), kTypePrintMenu);
  EXPECT_EQ(shots[4].Trimmed(5), "1                           0                           0");
  EXPECT_EQ(Rows(shots[5]), kTypePrintMenu);
  EXPECT_EQ(Rows(shots[6]), kTypePrintMenu);
}

TEST(VectorRepScreenTest, MenuIgnoresOtherKeysWithoutABeep) {
  VectorRepWorld world;
  world.console.Keys(" ").Keys("49mM0").Special().Keys("3");
  world.Enter();
  EXPECT_EQ(world.console.beeps(), 0);
  const auto& shots = world.console.snapshots();
  // One wait at the title, then seven at the menu: five for "49mM0", one for the special key and
  // one for the 3 that leaves.
  ASSERT_EQ(shots.size(), 1u + 7u);
  for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(Rows(shots[i]), kTypePrintMenu);
}

TEST(VectorRepScreenTest, ElementTwoFillsTwentyThreeRows) {
  VectorRepWorld world;
  world.console.Keys(" 1").Keys(" ").Keys("M3");
  world.Enter();
  const platform::Snapshot& second = world.console.snapshots()[3];
  const std::vector<std::string> expected = {
      "ELEMENT #      INTERNATIONAL NOTATION         SCHONFLIES NOTATION",
      "------------------------------------------------------------------------",
      " 2                          2(4 5)                      C2(4 5)",
      "------------------------------------------------------------------------",
      "1                           0                           0",
      "",
      "0                           -1                          0",
      "",
      "0                           0                           -1",
      "",
      "      1       ------->       9",
      "      2       ------->       12",
      "      3       ------->       10",
      "      4       ------->       5",
      "      5       ------->       4",
      "      6       ------->       8",
      "      7       ------->       11",
      "      8       ------->       6",
      "      9       ------->       1",
      "      10      ------->       3",
      "      11      ------->       7",
      "      12      ------->       2",
      "PRESS ANY KEY TO CONTINUE OR M TO RETURN TO TYPE/PRINT MENU",
      "",
      "",
  };
  EXPECT_EQ(Rows(second), expected);
  EXPECT_EQ(second.cursor_row, 24);
  EXPECT_EQ(Rows(world.console.snapshots()[4]), kTypePrintMenu);
}

TEST(VectorRepScreenTest, ListingReturnsToTheMenuAfterElement120) {
  VectorRepWorld world;
  world.console.Keys(" 1").Keys(std::string(120, 'x')).Keys("3");
  world.Enter();
  const auto& shots = world.console.snapshots();
  // Each x leaves one element screen, the last one for the menu. Element n is therefore at index n
  // + 1: shots[62] is element 61 and shots[121] is element 120.
  ASSERT_EQ(shots.size(), 2u + 120u + 1u);
  EXPECT_EQ(shots[2].Trimmed(1),
            "ELEMENT #      INTERNATIONAL NOTATION         SCHONFLIES NOTATION");
  EXPECT_EQ(shots[2].Trimmed(3), " 1                          1                           C1");
  EXPECT_EQ(shots[121].Trimmed(3),
            " 120                        3-(5)(4 5 9)                S6(4 5 9)");
  EXPECT_EQ(shots[62].Trimmed(5), "-1                          0                           0");
  EXPECT_EQ(Rows(shots[122]), kTypePrintMenu);
}

// A front end beside the screen follows the element it shows: at every key wait the console
// has been told the element of an element screen, and no element on any other screen.
TEST(VectorRepScreenTest, TheConsoleKnowsWhichElementTheScreenShows) {
  VectorRepWorld world;
  std::vector<std::optional<int>> told;
  // The hook records the value at the moment of each wait; read after Enter, shown_element would
  // give just its final state.
  world.console.OnWait(
      [&](const platform::Screen&) { told.push_back(world.console.shown_element); });
  // The whole listing, then three elements and M, then the printer listing, then leave.
  world.console.Keys(" 1").Keys(std::string(120, 'x')).Keys("1  M").Keys("23");
  world.Enter();
  const auto& shots = world.console.snapshots();
  ASSERT_EQ(told.size(), shots.size());
  int element_screens = 0;
  for (std::size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    if (shots[i].Trimmed(1).starts_with("ELEMENT #")) {
      ++element_screens;
      // std::stoi skips leading blanks and stops at the first character that is no digit, so a row
      // starting " 120" followed by blanks and the notation yields 120.
      EXPECT_EQ(told[i], std::stoi(shots[i].Trimmed(3)));
    } else {
      EXPECT_EQ(told[i], std::nullopt);
    }
  }
  // The second visit adds three screens: 1 opens element 1, two blanks advance to element 3 and M
  // leaves it. The exact count keeps the loop from passing when no element screen was recognised.
  EXPECT_EQ(element_screens, 120 + 3);
  EXPECT_EQ(world.console.shown_element, std::nullopt);
}

TEST(VectorRepScreenTest, SchoenfliesNotationSurvivesTheFeature) {
  VectorRepWorld world;
  world.ctx.notation = tables::Notation::kSchoenflies;
  world.console.Keys(" 1").Keys("m3");
  world.Enter();
  EXPECT_EQ(world.ctx.notation, tables::Notation::kSchoenflies);
  // The listing shows both notations whatever the setting.
  EXPECT_EQ(world.console.snapshots()[2].Trimmed(3),
            " 1                          1                           C1");
}

TEST(VectorRepProgramTest, StateOutlivesAnEntryAndNotationIsKept) {
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  // Launcher, banner, Schoenflies, first entry, leave; second entry, leave.
  console.Keys("1 9").Keys("2 3").Keys("2 3");
  ASSERT_TRUE(support::RunProgramWith(console, port, 2, VectorRepresentation{}));
  const auto& shots = console.snapshots();
  ASSERT_GE(shots.size(), 3u);
  // Counting back from the end avoids depending on how many waits the launcher and banner take.
  // The last snapshot is the main menu after the final 3.
  const auto& last = shots[shots.size() - 1];
  EXPECT_EQ(Rows(shots[shots.size() - 2]), kTypePrintMenu);
  EXPECT_EQ(Rows(shots[shots.size() - 3]), kTitle);
  EXPECT_EQ(last.Trimmed(1), "                              MAIN MENU");
  // The menu offers the opposite of the current setting, so this text shows that the Schoenflies
  // choice made with 9 still holds after both entries.
  EXPECT_EQ(last.Trimmed(21), "  9) CHANGE FROM SCHONFLIES NOTATION TO INTERNATIONAL NOTATION");
  EXPECT_EQ(console.beeps(), 0);
}

}  // namespace
}  // namespace ico::features::vectorrep
