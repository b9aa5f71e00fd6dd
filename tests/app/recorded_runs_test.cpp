// Whole runs compared with a recording: the tour through every feature, screen by screen at
// every key wait, and every byte it printed. A change to any screen or printout shows up here;
// the records of the run just made are written to the build folder so the two can be diffed.

#include <gtest/gtest.h>

#include <string>

#include "bench/tour.h"
#include "support/recording.h"

namespace ico::app {
namespace {

using support::Digest;
using support::Hex;
using support::Keep;
using support::WaitRecord;

TEST(RecordedRunsTest, TourScreensAndPrintoutAreThoseRecorded) {
  platform::ScriptedConsole console;
  console.KeepSnapshots(false);
  platform::MemoryPort port;
  bench::LoadTourScript(console);
  std::string screens;
  int wait = 0;
  int waits_with_row_25 = 0;  // an 80 x 24 terminal shows everything only while row 25 is blank
  console.OnWait([&](const platform::Screen& screen) {
    screens += WaitRecord(console, screen, ++wait);
    const std::string blank(platform::Screen::kColumns, ' ');
    if (screen.RowText(platform::Screen::kRows) != blank) ++waits_with_row_25;
  });
  EXPECT_EQ(RunProgram(console, port, ICO_DATA_DIR "/MTABLE.DTA"), shell::Ending::kQuit);
  screens += "end\n" + std::string(console.screen().RowText(18)) + "|\n";

  EXPECT_EQ(waits_with_row_25, 0) << "row 25 was written";
  Keep("tour.screens", screens);
  Keep("tour.prn", port.text());
  EXPECT_EQ(Hex(Digest(screens)), "5b1d921d776c8772") << "tour screens changed";
  EXPECT_EQ(Hex(Digest(port.text())), "cc406795b41ce99d") << "tour printout changed";
}

}  // namespace
}  // namespace ico::app
