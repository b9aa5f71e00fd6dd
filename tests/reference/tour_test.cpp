#include <gtest/gtest.h>

#include "reference/tour.h"

namespace ico::reference {
namespace {

// The benchmarked tour must really go through every feature and end on the closing screen:
// a key the program did not expect would beep, and a missing one would exhaust the script.
TEST(TourTest, ScriptReachesTheClosingScreenWithoutAWrongKey) {
  const TourResult tour = RunTour(ICO_DATA_DIR "/MTABLE.DTA");
  EXPECT_EQ(tour.ending, shell::Ending::kQuit);
  EXPECT_EQ(tour.beeps, 0);
  EXPECT_EQ(tour.keys_left, 0u);
  EXPECT_GT(tour.printer_bytes, 0u);
}

TEST(TourTest, CountingScreenCountsTextNumbersAndZoneBlanks) {
  CountingScreen screen;
  screen.Text("AB");                          // 2
  screen.Number(7);                           // " 7 ": 3
  screen.Zone();                              // blanks from column 6 to column 14: 9
  screen.LineEnd();                           // none
  for (int k = 0; k < 5; ++k) screen.Zone();  // 56 blanks, the fifth advance ends the line
  EXPECT_EQ(screen.characters(), 2u + 3u + 9u + 56u);
  EXPECT_EQ(screen.Row(), 3);
}

}  // namespace
}  // namespace ico::reference
