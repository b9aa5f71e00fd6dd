#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/main_menu.h"

namespace ico::support {

/// The built program running in a real terminal: a private tmux server with one 80 x 25 pane,
/// started in a fresh directory that holds a copy of data/MTABLE.DTA. After the program ends
/// the pane stays open, so its last screen can still be captured; the exit status and the
/// output of `stty -a` taken right after the exit are kept in the work directory.
class TmuxSession {
 public:
  struct Options {
    std::map<std::string, std::string> env;  // extra environment for the program
    bool copy_data = true;                   // put MTABLE.DTA into the working directory
    std::string mtable_contents;             // when not empty, written as MTABLE.DTA instead
    int width = 80;
    int height = 25;
    bool measure_memory = false;  // run under /usr/bin/time -v (see PeakMemoryKiB)
    std::string shell_setup;      // shell commands run before the program ("ulimit -f 8")
    std::string wrapper;          // a command that runs the program ("env -u TERM")
    // The pane's shell ignores a hang-up and ends with the program, so it records the status
    // even after the terminal has gone (see CloseTerminal).
    bool shell_outlives_terminal = false;
  };

  TmuxSession();
  explicit TmuxSession(Options options);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  /// From the launcher through the loading banner to the main menu; false when a screen
  /// did not come.
  bool OpenMainMenu();
  /// Polls the screen until the main menu is up (its prompt shows); false after the timeout.
  bool WaitForMainMenu(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  /// Types the text literally.
  void Type(std::string_view text);
  /// Pastes the text as a terminal's paste does: all of it at once, through a tmux buffer.
  void Paste(std::string_view text);
  /// Sends tmux key names ("Enter", "Escape", "F1", "Up", "C-c", "BSpace").
  void Key(std::string_view name);
  /// Polls the screen until `text` appears on it; false after the timeout.
  bool WaitFor(std::string_view text, std::chrono::milliseconds timeout = std::chrono::seconds(10));
  /// The 25 rows (or the pane's height) as shown, trailing blanks removed.
  std::vector<std::string> Screen();
  std::string ScreenText();
  /// Waits until the program has ended and returns its exit status (nullopt on timeout).
  std::optional<int> WaitExit(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  void Resize(int width, int height);
  /// Sends a signal to the program.
  void Signal(int signal_number);
  /// Takes the terminal away from the program, as closing a terminal window does.
  void CloseTerminal();
  /// From now on, every byte the program writes to the terminal is kept (see Output).
  void RecordOutput();
  /// What the program has written since RecordOutput.
  std::string Output() const;

  /// The program's working directory; LPT1.PRN is written here unless $LPT1 says otherwise.
  const std::filesystem::path& dir() const { return dir_; }
  std::string PrinterFile() const;
  /// What the program wrote to standard error.
  std::string Stderr() const;
  /// `stty -a` as run in the same terminal right after the program ended.
  std::string SttyAfterExit() const;
  /// Maximum resident set size of the run (needs measure_memory).
  std::optional<long> PeakMemoryKiB() const;

 private:
  std::string Tmux(const std::string& arguments) const;

  Options options_;
  std::filesystem::path dir_;
  std::string socket_;
  std::string shell_pid_;  // the pane's shell, whose only child is the program
};

/// Reads a whole file; empty when it does not exist.
std::string ReadFile(const std::filesystem::path& path);

/// True when the output of `stty -a` lists `flag` as set (the word itself, not "-flag").
bool SttyFlagSet(const std::string& stty, std::string_view flag);

}  // namespace ico::support
