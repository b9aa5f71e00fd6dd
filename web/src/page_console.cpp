#include "page_console.h"

#include <emscripten.h>

#include <array>

namespace ico::web {
namespace {

// The page's key queue holds codes: 0-255 a character, -1 a key that matches no menu key;
// ico_take_key answers -2 when the queue is empty.
constexpr int kSpecialKey = -1;
constexpr int kNoKey = -2;

constexpr double kSliceMilliseconds = 16;  // one frame: the page redraws and reads keys
constexpr int kPauseMilliseconds = 700;

// clang-format off
EM_JS(void, ico_draw, (const char* cells, int rows, int columns, int cursor_row, int cursor_column), {
  const text = [];
  for (let r = 0; r < rows; ++r) {
    const start = cells + r * columns;
    text.push(String.fromCharCode.apply(null, HEAPU8.subarray(start, start + columns)));
  }
  Module.page.draw(text, cursor_row, cursor_column);
});

EM_JS(int, ico_take_key, (), {
  return Module.page.takeKey();
});

EM_ASYNC_JS(int, ico_next_key, (), {
  return await Module.page.nextKey();
});

EM_ASYNC_JS(void, ico_give_turn, (), {
  await Module.page.giveTurn();
});

EM_ASYNC_JS(void, ico_sleep, (int milliseconds), {
  await new Promise(resolve => setTimeout(resolve, milliseconds));
});

EM_JS(void, ico_beep, (), {
  Module.page.beep();
});
// clang-format on

platform::Key Translate(int code) {
  if (code == kSpecialKey) return platform::Key::Special();
  return platform::Key::Char(static_cast<char>(code));
}

}  // namespace

PageConsole::PageConsole() : slice_start_ms_(emscripten_get_now()) {}

void PageConsole::Show() {
  if (drawn_ && screen_.version() == drawn_version_ && screen_.Row() == drawn_row_ &&
      screen_.Column() == drawn_column_) {
    return;
  }
  using platform::Screen;
  std::array<char, Screen::kRows * Screen::kColumns> cells;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      cells[(row - 1) * Screen::kColumns + (column - 1)] =
          platform::DisplayedCharacter(screen_.At(row, column));
    }
  }
  ico_draw(cells.data(), Screen::kRows, Screen::kColumns, screen_.Row(), screen_.Column());
  drawn_ = true;
  drawn_version_ = screen_.version();
  drawn_row_ = screen_.Row();
  drawn_column_ = screen_.Column();
}

void PageConsole::YieldWhenSliceIsUsed() {
  if (emscripten_get_now() - slice_start_ms_ < kSliceMilliseconds) return;
  ico_give_turn();
  slice_start_ms_ = emscripten_get_now();
}

platform::Key PageConsole::AwaitKey() {
  Show();
  int code = ico_take_key();
  if (code == kNoKey) code = ico_next_key();
  slice_start_ms_ = emscripten_get_now();  // waiting gave the browser all the turns it needed
  return Translate(code);
}

std::optional<platform::Key> PageConsole::PollKey() {
  Show();
  YieldWhenSliceIsUsed();
  const int code = ico_take_key();
  if (code == kNoKey) return std::nullopt;
  return Translate(code);
}

void PageConsole::Beep() {
  Show();
  ico_beep();
}

void PageConsole::Pause() {
  Show();
  ico_sleep(kPauseMilliseconds);
  slice_start_ms_ = emscripten_get_now();
}

void PageConsole::Present() {
  Show();
  YieldWhenSliceIsUsed();
}

}  // namespace ico::web
