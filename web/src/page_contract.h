#pragma once

// What the program asks of the page. page_contract.js, linked in as a JavaScript library,
// hands each call to the page's object `Module.page` (built in page/runs.js); nothing else in
// the program talks to the page.

#include <cstddef>
#include <cstdint>

namespace ico::web {

/// Key codes from the page: 0-255 a character, kSpecialKey a key that matches no menu key;
/// ico_page_take_key answers kNoKey when nothing is typed ahead. page/keys.js uses the same.
inline constexpr int kSpecialKey = -1;
inline constexpr int kNoKey = -2;

}  // namespace ico::web

extern "C" {

/// Shows `rows` x `columns` cells, one byte each row by row, with the cursor at the 1-based
/// `cursor_row` and `cursor_column`.
void ico_page_draw(const char* cells, int rows, int columns, int cursor_row, int cursor_column);
/// The program waits for a key: what it printed since the last wait is one printout.
void ico_page_key_wait();
/// The oldest key typed ahead, or kNoKey.
int ico_page_take_key();
/// Whether a key is typed ahead, left in the queue: nonzero when there is one.
int ico_page_key_waiting();
/// Suspends the program until a key is typed, and returns it.
int ico_page_next_key();
/// Suspends the program for one turn of the browser's event loop.
void ico_page_give_turn();
/// Suspends the program for `milliseconds`.
void ico_page_sleep(int milliseconds);
void ico_page_beep();
/// The element of the group the screen shows from now on, 1-120, or 0 for none.
void ico_page_shows_element(int element);
/// Appends `length` bytes to the printer buffer.
void ico_page_print(const std::uint8_t* bytes, std::size_t length);
/// A printer line is complete: a good moment to keep the buffer.
void ico_page_print_line_done();
/// The run is over: its exit status, the report when it ended early, else the ending's name.
void ico_page_ended(int status, const char* report, const char* ending);

}  // extern "C"
