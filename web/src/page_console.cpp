/*
 * Shows the program's screen in the page and takes keys from the page's queue, while sharing the
 * browser's single thread. Drawing comes before any suspension, so the user sees the current
 * screen while the program waits. The slice clock restarts after every suspension, so it measures
 * only the time the program has run without a break.
 */
#include "page_console.h"

#include <emscripten.h>

#include <array>

#include "page_contract.h"

namespace ico::web {
namespace {

constexpr double kSliceMilliseconds = 16;  // one frame: the page redraws and reads keys
constexpr int kPauseMilliseconds = 700;

// Callers must deal with kNoKey first, since it would otherwise be cast to a character.
platform::Key Translate(int code) {
  if (code == kSpecialKey) return platform::Key::Special();
  return platform::Key::Char(static_cast<char>(code));
}

}  // namespace

PageConsole::PageConsole() : slice_start_ms_(emscripten_get_now()) {}

void PageConsole::Show() {
  // The cursor is compared separately from the version, and drawn_ forces the first drawing
  // whatever the version starts at.
  if (drawn_ && screen_.version() == drawn_version_ && screen_.Row() == drawn_row_ &&
      screen_.Column() == drawn_column_) {
    return;
  }
  using platform::Screen;
  std::array<char, Screen::kRows * Screen::kColumns> cells;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      // Screen positions count from 1 and the array from 0: row 2, column 1 lands at index
      // kColumns.
      cells[(row - 1) * Screen::kColumns + (column - 1)] =
          platform::DisplayedCharacter(screen_.At(row, column));
    }
  }
  ico_page_draw(cells.data(), Screen::kRows, Screen::kColumns, screen_.Row(), screen_.Column());
  drawn_ = true;
  drawn_version_ = screen_.version();
  drawn_row_ = screen_.Row();
  drawn_column_ = screen_.Column();
}

void PageConsole::YieldWhenSliceIsUsed() {
  // After 10 ms this returns at once; from 16 ms on it gives up a turn.
  if (emscripten_get_now() - slice_start_ms_ < kSliceMilliseconds) return;
  ico_page_give_turn();
  slice_start_ms_ = emscripten_get_now();
}

platform::Key PageConsole::AwaitKey() {
  Show();
  ico_page_key_wait();
  int code = ico_page_take_key();
  // Keys typed ahead are used first, and the program suspends only when there are none.
  if (code == kNoKey) code = ico_page_next_key();
  slice_start_ms_ = emscripten_get_now();  // waiting gave the browser all the turns it needed
  return Translate(code);
}

std::optional<platform::Key> PageConsole::PollKey() {
  Show();
  // Yielding before the queue is read lets a key that arrives during that turn be returned by this
  // same call.
  YieldWhenSliceIsUsed();
  const int code = ico_page_take_key();
  if (code == kNoKey) return std::nullopt;
  return Translate(code);
}

// A paste reaches the page's key queue whole, so the rest of it is there at once or not at all.
bool PageConsole::KeyArrivesWithin(int milliseconds) {
  static_cast<void>(milliseconds);
  return ico_page_key_waiting() != 0;
}

void PageConsole::Beep() {
  Show();
  ico_page_beep();
}

void PageConsole::Pause() {
  Show();
  ico_page_sleep(kPauseMilliseconds);
  slice_start_ms_ = emscripten_get_now();
}

void PageConsole::Present() {
  Show();
  YieldWhenSliceIsUsed();
}

void PageConsole::ScreenShowsElement(std::optional<int> element) {
  // Elements count from 1, which leaves 0 free to mean none.
  ico_page_shows_element(element.value_or(0));
}

}  // namespace ico::web
