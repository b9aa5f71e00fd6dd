#pragma once

#include <optional>
#include <string>
#include <vector>

#include "features/vectorrep/vectorrep.h"
#include "platform/scripted_console.h"
#include "support/headless.h"

namespace ico::features::vectorrep {

/// A scripted console that also keeps the screen each time it is shown without a key wait,
/// which is how the countdowns reach the student, and the element the program says its screen
/// shows.
class PresentingConsole : public platform::ScriptedConsole {
 public:
  void ScreenShowsElement(std::optional<int> element) override { shown_element = element; }

  void Present() override {
    std::vector<std::string> rows;
    for (int r = 1; r <= platform::Screen::kRows; ++r) {
      const std::string text = screen().RowText(r);
      rows.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
    }
    presented.push_back(std::move(rows));
  }

  std::vector<std::vector<std::string>> presented;  // rows 1-25 with trailing blanks removed
  std::optional<int> shown_element;
};

/// One feature object and its world, entered as often as a test likes.
struct VectorRepWorld {
  PresentingConsole console;
  platform::MemoryPort port;
  platform::Printer printer{port};
  shell::Context ctx{console, printer, support::TestTables(), tables::Notation::kInternational};
  VectorRepresentation feature;

  void Enter() { feature(ctx); }
};

inline const std::vector<std::string> kTypePrintMenu = {
    "",
    "",
    "                            TYPE/PRINT MENU",
    "",
    "1) TYPE THE VECTOR REP AND PERMUTATIONS OF VERTICES TO THE SCREEN",
    "",
    "2) PRINT THE VECTOR REP AND PERMUTATION OF VERTICES TO THE PRINTER",
    "",
    "3) RETURN TO MAIN MENU",
    "",
    "",
    "",
    "",
    " press 1, 2, or 3",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

}  // namespace ico::features::vectorrep
