#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace ico::platform {

/// Thrown when the program waits for a key the script does not have, so a test never hangs.
class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("key script exhausted") {}
};

/// The screen as it stood when the program waited for a key.
struct Snapshot {
  std::array<std::string, Screen::kRows> rows;  // 80 characters each
  int cursor_row = 1;
  int cursor_column = 1;

  /// Row `row` (1-based) with trailing blanks removed.
  std::string Trimmed(int row) const;
};

/// Headless console: keys come from a script; a snapshot of the screen is kept at every key
/// wait; beeps and pauses are counted.
class ScriptedConsole : public Console {
 public:
  /// Keys the student presses when the program waits for one (WaitKey).
  ScriptedConsole& Keys(std::string_view keys);
  /// A typed line: the characters, then RETURN.
  ScriptedConsole& Line(std::string_view text);
  /// A function or cursor key.
  ScriptedConsole& Special();
  /// Keys typed ahead while the program is busy: PollKey finds them in the buffer.
  ScriptedConsole& Typeahead(std::string_view keys);

  Screen& screen() override { return screen_; }
  std::optional<Key> PollKey() override;
  bool KeyArrivesWithin(int milliseconds) override;
  void Beep() override { ++beeps_; }
  void Pause() override { ++pauses_; }
  void Present() override {}

  const std::vector<Snapshot>& snapshots() const { return snapshots_; }
  const Snapshot& last() const { return snapshots_.back(); }
  int beeps() const { return beeps_; }
  int pauses() const { return pauses_; }
  std::size_t keys_left() const { return script_.size(); }

  /// Called at every key wait with the screen as it stands; keeping no snapshots lets a
  /// long random run check its invariants in constant memory.
  void OnWait(std::function<void(const Screen&)> hook) { on_wait_ = std::move(hook); }
  void KeepSnapshots(bool keep) { keep_snapshots_ = keep; }

 private:
  Key AwaitKey() override;

  struct ScriptedKey {
    Key key;
    bool typed_ahead;
  };

  Screen screen_;
  std::deque<ScriptedKey> script_;
  std::vector<Snapshot> snapshots_;
  std::function<void(const Screen&)> on_wait_;
  bool keep_snapshots_ = true;
  int beeps_ = 0;
  int pauses_ = 0;
};

}  // namespace ico::platform
