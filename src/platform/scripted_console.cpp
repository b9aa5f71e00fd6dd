#include "platform/scripted_console.h"

namespace ico::platform {

std::string Snapshot::Trimmed(int row) const {
  const std::string& text = rows[row - 1];
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

ScriptedConsole& ScriptedConsole::Keys(std::string_view keys) {
  for (char c : keys) script_.push_back({Key::Char(c), false});
  return *this;
}

ScriptedConsole& ScriptedConsole::Line(std::string_view text) {
  Keys(text);
  script_.push_back({Key::Char(kReturn), false});
  return *this;
}

ScriptedConsole& ScriptedConsole::Special() {
  script_.push_back({Key::Special(), false});
  return *this;
}

ScriptedConsole& ScriptedConsole::Typeahead(std::string_view keys) {
  for (char c : keys) script_.push_back({Key::Char(c), true});
  return *this;
}

Key ScriptedConsole::AwaitKey() {
  // The screen is recorded before the script is consulted, so the screen the program was
  // left waiting on is there to inspect even when the script has run out.
  if (on_wait_) on_wait_(screen_);
  if (keep_snapshots_) {
    Snapshot snapshot;
    for (int r = 1; r <= Screen::kRows; ++r) snapshot.rows[r - 1] = screen_.RowText(r);
    snapshot.cursor_row = screen_.Row();
    snapshot.cursor_column = screen_.Column();
    snapshots_.push_back(std::move(snapshot));
  }
  if (script_.empty()) throw ScriptExhausted();
  const Key key = script_.front().key;
  script_.pop_front();
  return key;
}

std::optional<Key> ScriptedConsole::PollKey() {
  // Only keys typed ahead are in the buffer while the program is busy.
  if (script_.empty() || !script_.front().typed_ahead) return std::nullopt;
  const Key key = script_.front().key;
  script_.pop_front();
  return key;
}

bool ScriptedConsole::KeyArrivesWithin(int milliseconds) {
  static_cast<void>(milliseconds);
  return !script_.empty() && script_.front().typed_ahead;
}

}  // namespace ico::platform
