// Whole runs compared with their text goldens: the tour through every feature, screen by screen
// at every key wait, and every byte it printed. A change to any screen or printout shows up here
// as the first screen and row, or printer line, that differ (see support/golden.h for how to
// re-record after an intended change).

#include <gtest/gtest.h>

#include <string>

#include "reference/tour.h"
#include "support/golden.h"

namespace ico::app {
namespace {

TEST(RecordedRunsTest, TourScreensAndPrintoutAreTheGoldens) {
  platform::ScriptedConsole console;
  console.KeepSnapshots(false);
  platform::MemoryPort port;
  reference::LoadTourScript(console);
  support::ScreenRecording screens;
  int waits_with_row_25 = 0;  // an 80 x 24 terminal shows everything only while row 25 is blank
  console.OnWait([&](const platform::Screen& screen) {
    screens.Add(console, screen);
    const std::string blank(platform::Screen::kColumns, ' ');
    if (screen.RowText(platform::Screen::kRows) != blank) ++waits_with_row_25;
  });
  EXPECT_EQ(RunProgram(console, port, ICO_DATA_DIR "/MTABLE.DTA"), shell::Ending::kQuit);
  screens.Add(console, console.screen(), "end");
  support::PrinterRecording printed;
  printed.Add(port.text());

  EXPECT_EQ(waits_with_row_25, 0) << "row 25 was written";
  support::ExpectMatchesGolden("tour.screens", screens);
  support::ExpectMatchesGolden("tour.printer", printed);
}

}  // namespace
}  // namespace ico::app
