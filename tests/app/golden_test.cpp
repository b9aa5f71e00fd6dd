// The text goldens hold a run exactly: what they write reads back as the same run, whatever
// bytes it printed, and a change is reported at the screen and row, or printer line, it starts.

#include "support/golden.h"

#include <gtest/gtest.h>

#include <string>

namespace ico::support {
namespace {

ScreenRecording ThreeScreens(ScreenRecording::Layout layout, std::string_view third_row) {
  platform::ScriptedConsole console;
  ScreenRecording recording(layout);
  platform::Screen& screen = console.screen();
  screen.Text("MAIN MENU");
  recording.Add(console, screen);
  screen.Locate(3, 1);
  screen.Text(std::string(third_row));
  console.Beep();
  recording.Add(console, screen);
  screen.Clear();
  recording.Add(console, screen);
  return recording;
}

TEST(GoldenTest, ScreensReadBackAsWrittenInBothLayouts) {
  for (const auto layout : {ScreenRecording::Layout::kFull, ScreenRecording::Layout::kIndexed}) {
    const ScreenRecording run = ThreeScreens(layout, "  a row with \\ and trailing blanks  ");
    const ScreenRecording read = ScreenRecording::Parse(run.Text("comment\nof two lines"));
    EXPECT_EQ(ScreenRecording::FirstDifference(read, run), "");
    EXPECT_EQ(read.size(), 3u);
  }
}

TEST(GoldenTest, AChangedRowIsReportedWithItsScreenAndRow) {
  const ScreenRecording golden = ThreeScreens(ScreenRecording::Layout::kIndexed, "PRESS A KEY");
  const ScreenRecording run = ThreeScreens(ScreenRecording::Layout::kIndexed, "PRESS B KEY");
  const std::string difference = ScreenRecording::FirstDifference(golden, run);
  EXPECT_TRUE(difference.starts_with("screen 2 (wait 2) differs: row 3\n  golden: |PRESS A KEY "))
      << difference;
}

TEST(GoldenTest, PrinterBytesReadBackAsWritten) {
  // Line ends of every kind, escapes, a form feed inside a line, bytes after the last one.
  const std::string bytes =
      "\x1b@\r\n\x1bN\n\r\nA\\B\r\r\n\x0f\xff\r\n\f\r\nsecond\f\r\nsecond\f\r\nsecond\f"
      "tail without line end";
  PrinterRecording run;
  run.Add(bytes.substr(0, 7));  // the stream may arrive in pieces
  run.Add(bytes.substr(7));
  const std::string text = run.Text("comment");
  EXPECT_NE(text.find("\\eN\\n\n"), std::string::npos) << text;
  EXPECT_NE(text.find("A\\\\B\\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("printed 1 2 2 2 3\n"), std::string::npos) << text;
  EXPECT_EQ(PrinterRecording::FirstDifference(PrinterRecording::Parse(text), run), "");
}

TEST(GoldenTest, AChangedPrinterLineIsReportedByNumber) {
  PrinterRecording golden, run;
  golden.Add("TITLE\r\n\r\n1 )  235\r\n\f");
  run.Add("TITLE\r\n\r\n1 )  2/M3-5-\r\n\f");
  EXPECT_EQ(PrinterRecording::FirstDifference(golden, run),
            "printer line 3 differs (byte 16)\n  golden: 1 )  235\n  run:    1 )  2/M3-5-");
  PrinterRecording shorter;
  shorter.Add("TITLE\r\n");
  EXPECT_NE(PrinterRecording::FirstDifference(golden, shorter), "");
}

}  // namespace
}  // namespace ico::support
