/*
 * Runs the program under test inside its own tmux server, so that a test can type keys, read the
 * screen and collect what the program leaves behind. The constructor makes a temporary directory
 * and starts a shell script in its data subdirectory; the script runs the program and writes the
 * status, error and terminal settings files one level up, where the accessors read them. Screen
 * text and exit are both found by polling. The settings in stty.txt are complete once WaitExit has
 * returned a value.
 */
#include "support/tmux_harness.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace ico::support {
namespace {

// Inside single quotes the shell treats nothing as special, so only the quote itself needs work:
// it closes the string, adds an escaped quote and reopens it. For example, it's becomes 'it'\''s'.
// The result can be quoted again for a nested shell.
std::string Quote(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// Reads until the command's output closes, so it blocks that long. The exit status is dropped:
// callers see a failed command only as missing or short text.
std::string Capture(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run: " + command);
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  pclose(pipe);
  return output;
}

std::filesystem::path MakeWorkDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ico-term-XXXXXX").string();
  // mkdtemp overwrites the X characters in place, so the pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace

// A file that cannot be opened reads as an empty string, which is what the accessors return before
// their file exists.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Compares whole words, so "echo" does not match "-echo". The semicolon that stty puts after some
// settings is dropped first.
bool SttyFlagSet(const std::string& stty, std::string_view flag) {
  std::istringstream words(stty);
  for (std::string word; words >> word;) {
    if (!word.empty() && word.back() == ';') word.pop_back();
    if (word == flag) return true;
  }
  return false;
}

TmuxSession::TmuxSession() : TmuxSession(Options{}) {}

TmuxSession::TmuxSession(Options options) : options_(std::move(options)), dir_(MakeWorkDir()) {
  static std::atomic<int> counter{0};
  // The process id separates test processes running at once, and the counter separates sessions
  // within one process.
  socket_ = "ico-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  const std::filesystem::path run_dir = dir_ / "data";
  std::filesystem::create_directories(run_dir);
  // Given contents win over the copy; with neither, the program starts without a table.
  if (!options_.mtable_contents.empty()) {
    std::ofstream(run_dir / "MTABLE.DTA", std::ios::binary) << options_.mtable_contents;
  } else if (options_.copy_data) {
    std::filesystem::copy_file(std::filesystem::path(ICO_DATA_DIR) / "MTABLE.DTA",
                               run_dir / "MTABLE.DTA");
  }

  std::string env;
  for (const auto& [name, value] : options_.env) env += name + "=" + Quote(value) + " ";
  std::string program = Quote(ICO_BINARY);
  // The wrapper stays unquoted so that it can carry arguments of its own.
  if (!options_.wrapper.empty()) program = options_.wrapper + " " + program;
  if (options_.measure_memory) program = "/usr/bin/time -v -o ../time.txt " + program;
  // The shell outlives a Ctrl-C typed in the pane, as a student's login shell does, so it can
  // still record the status; a trapped signal is back at its default in the program. A shell
  // that outlives the terminal as well has nothing to keep open afterwards.
  const std::string traps =
      options_.shell_outlives_terminal ? "trap : INT; trap '' HUP; " : "trap : INT; ";
  const std::string after = options_.shell_outlives_terminal ? "" : "; exec sleep 3600";
  const std::string setup = options_.shell_setup.empty() ? "" : options_.shell_setup + "; ";
  // The status is saved before stty runs and renamed into place last, so WaitExit cannot meet a
  // half-written file. The relative paths count from the data directory entered by cd.
  const std::string script = traps + setup + "cd " + Quote(run_dir.string()) + " && " + env +
                             program +
                             " 2>../stderr.txt; echo $? >../status.tmp; stty -a >../stty.txt 2>&1;"
                             " mv ../status.tmp ../status.txt" +
                             after;
  // The empty configuration keeps a user's tmux settings out. The script is quoted twice because
  // two shells unpack it: the one popen starts, then the one tmux starts for the pane.
  Tmux("-f /dev/null new-session -d -x " + std::to_string(options_.width) + " -y " +
       std::to_string(options_.height) + " " + Quote("sh -c " + Quote(script)));
  // The trailing newline must go, because the number is pasted into the middle of pkill commands.
  shell_pid_ = Tmux("display-message -p '#{pane_pid}'");
  while (!shell_pid_.empty() && shell_pid_.back() == '\n') shell_pid_.pop_back();
}

TmuxSession::~TmuxSession() {
  // A program that lost its terminal gets no hang-up from the server going away.
  if (!shell_pid_.empty()) Capture("pkill -KILL -P " + shell_pid_);
  Tmux("kill-server");
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::string TmuxSession::Tmux(const std::string& arguments) const {
  // With errors discarded, a dead server gives empty text, and WaitFor then simply runs to its
  // timeout.
  return Capture("tmux -L " + socket_ + " " + arguments + " 2>/dev/null");
}

bool TmuxSession::OpenMainMenu() {
  if (!WaitFor("key in 1, 2, or 3")) return false;
  Type("1");
  if (!WaitFor("press any key to continue")) return false;
  Type(" ");
  return WaitForMainMenu();
}

bool TmuxSession::WaitForMainMenu(std::chrono::milliseconds timeout) {
  return WaitFor(kMainMenuPrompt, timeout);
}

// The -l option sends the characters literally, so "Enter" is five letters here but a key press in
// Key. The -- allows text that starts with a dash.
void TmuxSession::Type(std::string_view text) { Tmux("send-keys -l -- " + Quote(text)); }

void TmuxSession::Paste(std::string_view text) {
  const std::filesystem::path file = dir_ / "paste.txt";
  std::ofstream(file, std::ios::binary) << text;
  Tmux("load-buffer " + Quote(file.string()));
  // The -r option keeps line feeds as they are instead of turning them into carriage returns; -d
  // deletes the buffer once used.
  Tmux("paste-buffer -d -r");
}

void TmuxSession::Key(std::string_view name) { Tmux("send-keys " + std::string(name)); }

std::vector<std::string> TmuxSession::Screen() {
  std::vector<std::string> rows;
  std::istringstream lines(Tmux("capture-pane -p"));
  for (std::string line; std::getline(lines, line);) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    rows.push_back(line);
  }
  // Pads or cuts to the window height, so tests can index a fixed row even when the capture came
  // back short.
  rows.resize(static_cast<std::size_t>(options_.height));
  return rows;
}

std::string TmuxSession::ScreenText() {
  std::string text;
  for (const std::string& row : Screen()) text += row + "\n";
  return text;
}

// Looks at least once, even with a zero timeout. Text already on the screen matches at once, so
// wait for something the last key newly brings up. A phrase broken across two rows does not match,
// since ScreenText puts a newline between them.
bool TmuxSession::WaitFor(std::string_view text, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    if (ScreenText().find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

// An empty result means no status was recorded in time. The shell reports a program killed by a
// signal as 128 plus its number, so signal 2 gives 130.
std::optional<int> TmuxSession::WaitExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    if (std::filesystem::exists(dir_ / "status.txt")) {
      return std::stoi(ReadFile(dir_ / "status.txt"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

void TmuxSession::Resize(int width, int height) {
  options_.width = width;
  // Screen sizes its result by this height, so it has to follow the window.
  options_.height = height;
  Tmux("resize-window -x " + std::to_string(width) + " -y " + std::to_string(height));
}

void TmuxSession::Signal(int signal_number) {
  // The program is the only child of the pane's shell.
  Capture("pkill -" + std::to_string(signal_number) + " -P " + shell_pid_);
}

// The status is still recorded after this only with shell_outlives_terminal, whose script ignores
// the hang-up.
void TmuxSession::CloseTerminal() { Tmux("kill-server"); }

// Captures raw bytes, escape sequences included, from this call onwards; earlier output is not in
// the file.
void TmuxSession::RecordOutput() {
  Tmux("pipe-pane -o " + Quote("cat >>" + Quote((dir_ / "output.bin").string())));
}

std::string TmuxSession::Output() const { return ReadFile(dir_ / "output.bin"); }

std::string TmuxSession::PrinterFile() const { return ReadFile(dir_ / "data" / "LPT1.PRN"); }

std::string TmuxSession::Stderr() const { return ReadFile(dir_ / "stderr.txt"); }

std::string TmuxSession::SttyAfterExit() const { return ReadFile(dir_ / "stty.txt"); }

// Needs measure_memory and a finished program; otherwise the file has no such line and the result
// is empty. A line ending in "(kbytes): 5120" gives 5120.
std::optional<long> TmuxSession::PeakMemoryKiB() const {
  std::istringstream lines(ReadFile(dir_ / "time.txt"));
  const std::string key = "Maximum resident set size (kbytes): ";
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find(key);
    if (at != std::string::npos) return std::stol(line.substr(at + key.size()));
  }
  return std::nullopt;
}

}  // namespace ico::support
