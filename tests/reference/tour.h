#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "app/run.h"
#include "platform/printer_port.h"
#include "platform/screen.h"
#include "platform/scripted_console.h"

namespace ico::reference {

/// A screen that counts the characters written into its cells.
class CountingScreen : public platform::Screen {
 public:
  void Text(std::string_view text) override {
    characters_ += text.size();
    Screen::Text(text);
  }
  void Zone() override {
    const int row = Row();
    const int column = Column();
    Screen::Zone();
    // A zone advance writes blanks up to the next zone, or ends the line without writing.
    if (Row() == row && Column() > column)
      characters_ += static_cast<std::size_t>(Column() - column);
  }
  std::size_t characters() const { return characters_; }

 private:
  std::size_t characters_ = 0;
};

/// The scripted console with the counting screen in place of its own; snapshots are not kept,
/// so the tour measures the program rather than the recording.
class TourConsole : public platform::ScriptedConsole {
 public:
  TourConsole() { KeepSnapshots(false); }
  platform::Screen& screen() override { return screen_; }
  const CountingScreen& counting_screen() const { return screen_; }

 private:
  CountingScreen screen_;
};

inline std::string Repeat(char key, int count) {
  return std::string(static_cast<std::size_t>(count), key);
}

/// The keys of one tour from the launcher to the closing screen: every main-menu option with
/// its screen and printer paths. "\r" is RETURN after a typed number; blanks answer the page
/// prompts and "press any key" waits.
inline void LoadTourScript(platform::ScriptedConsole& console) {
  console.Keys("1 ");  // the launcher, the loading banner
  // 1: the symbols on the screen and the printer; the elements of Ih on the screen and the
  // printer; the elements of both groups on the screen and the printer.
  console.Keys("111 12 ").Keys("212\r1  12\r2").Keys("2221   ").Keys("1222");
  // 2: the build, the 120 elements on the screen, the printer listing.
  console.Keys("2 1").Keys(Repeat(' ', 120)).Keys("23");
  // 3: the numbering scheme, the tables of I and Ih, a product in I and one in Ih from the
  // listed elements, then in Schoenflies notation one from the printed list.
  console.Keys("31 ").Keys("21 2").Keys("22 2");
  console.Keys("311 13\r 5\r").Keys("P21  77\r  100\r").Keys("231120\r61\rR");
  // 4: the subgroups of Ih on the screen and the printer, of both groups on the screen and the
  // printer; the elements of subgroup 160 of Ih on the screen, of subgroup 20 of I on the
  // printer; the elements of all subgroups of I on the screen and of Ih on the printer.
  console.Keys("412\r1   12\r2").Keys("221    1").Keys("221");
  console.Keys("32\r  160\r1 ").Keys("11\r 20\r2 ");
  console.Keys("241\r1").Keys(Repeat(' ', 58)).Keys("12\r2M");
  // 5: the conjugates of subgroup 18 of Ih on the screen, of subgroup 33 on the printer.
  console.Keys("52\r  18\r1     ").Keys("1  33\r2M");
  // 6: the centralizers in Ih of element 13 on the screen, of the subset {2, 3} on the
  // printer, of subgroup 100 and the centre on the screen; the centre of I on the printer.
  console.Keys("62\r1  13\r1 ").Keys("22  2\rY  3\rN2").Keys("23  100\r1 ").Keys("241 ");
  console.Keys("11\r42 M");
  // 7: the normalizers in Ih of element 13 on the screen, of the subset {2, 3} on the
  // printer, of subgroup 163 on the printer; the normal subgroups of Ih on the screen, of I on
  // the printer; the normalizer of subgroup 30 of I on the screen.
  console.Keys("72\r1  13\r1 ").Keys("22  2\rY  3\rN2").Keys("23  163\r2");
  console.Keys("241").Keys(Repeat(' ', 9)).Keys("11\r42").Keys("23 30\r1 M");
  // 8: the cosets of subgroup 100 of Ih on the screen, of subgroup 60 on the printer; of all
  // subgroups of I on the screen and of Ih on the printer.
  console.Keys("82\r1  100\r1    ").Keys("1  60\r2").Keys("21\r21").Keys(Repeat(' ', 161));
  console.Keys("12\r22M");
  console.Keys("90");  // the notation switch, quit
}

/// What one tour produced.
struct TourResult {
  shell::Ending ending = shell::Ending::kViewer;
  std::size_t screen_characters = 0;
  std::size_t printer_bytes = 0;
  int beeps = 0;
  std::size_t keys_left = 0;
};

/// Runs the tour on a fresh console and memory printer; throws ScriptExhausted when the
/// program asks for a key the script does not have.
inline TourResult RunTour(const std::filesystem::path& mtable_path) {
  TourConsole console;
  platform::MemoryPort port;
  LoadTourScript(console);
  TourResult result;
  result.ending = app::RunProgram(console, port, mtable_path);
  result.screen_characters = console.counting_screen().characters();
  result.printer_bytes = port.bytes().size();
  result.beeps = console.beeps();
  result.keys_left = console.keys_left();
  return result;
}

}  // namespace ico::reference
