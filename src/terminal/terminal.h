#pragma once

#include <functional>
#include <memory>

#include "platform/console.h"

namespace ico::terminal {

/// The console on a real terminal, through ncurses. The 80 x 25 screen is drawn at the
/// top-left; row 25 is never written, so 80 x 24 is enough, and a smaller terminal shows a
/// notice until it is enlarged. Construction throws std::runtime_error when standard input or
/// output is not a terminal ncurses can drive, TERM is not set, or the terminal cannot position
/// the cursor. The destructor restores the terminal; so do SIGINT, SIGTERM, SIGHUP and SIGQUIT,
/// which then end the program with the signal's status, and so does a terminal that goes away
/// while a key is awaited, which ends the program as a hang-up.
class Terminal : public platform::Console {
 public:
  Terminal();
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  platform::Screen& screen() override { return screen_; }
  std::optional<platform::Key> PollKey() override;
  std::optional<platform::Key> PollKeyWithin(int milliseconds) override;
  bool KeyArrivesWithin(int milliseconds) override;
  void Beep() override;
  void Pause() override;
  void Present() override;

  /// Restores the terminal now and leaves the last screen readable on the normal screen.
  void Close();

  /// Called as each WaitKey begins: the program is about to wait for the student.
  void OnKeyWait(std::function<void()> hook) { on_key_wait_ = std::move(hook); }

 private:
  platform::Key AwaitKey() override;

  platform::Screen screen_;
  std::function<void()> on_key_wait_;
  bool open_ = false;
};

}  // namespace ico::terminal
