#include "platform/terminal.h"

#include <curses.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

namespace ico::platform {
namespace {

// ncurses drives one terminal per process, and a signal handler can reach only globals, so the
// session state lives here rather than in the Terminal object.
SCREEN* g_session = nullptr;
termios g_saved_mode{};
volatile sig_atomic_t g_restore_armed = 0;
char g_restore_bytes[256];
std::size_t g_restore_length = 0;
struct sigaction g_previous[3];
constexpr int kHandledSignals[3] = {SIGINT, SIGTERM, SIGHUP};

// Keys read while the terminal was too small, delivered before anything still in the tty buffer.
std::deque<int> g_pending_keys;
unsigned long long g_drawn_version = 0;
bool g_drawn = false;

constexpr int kPauseMilliseconds = 700;
constexpr int kEscapeDelayMilliseconds = 25;

void AppendCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
  const std::size_t length = std::strlen(value);
  if (g_restore_length + length + 2 > sizeof g_restore_bytes) return;  // room for "\r\n"
  std::memcpy(g_restore_bytes + g_restore_length, value, length);
  g_restore_length += length;
}

// Async-signal-safe: raw bytes, the saved tty mode, then the default action for the signal.
void RestoreOnSignal(int signal_number) {
  if (g_restore_armed) {
    g_restore_armed = 0;
    ssize_t ignored = ::write(STDOUT_FILENO, g_restore_bytes, g_restore_length);
    (void)ignored;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
  }
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  ::sigaction(signal_number, &default_action, nullptr);
  ::raise(signal_number);  // delivered as the handler returns, so the shell sees 128 + signal
}

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = RestoreOnSignal;
  sigemptyset(&action.sa_mask);
  for (int i = 0; i < 3; ++i) ::sigaction(kHandledSignals[i], &action, &g_previous[i]);
}

void RemoveSignalHandlers() {
  for (int i = 0; i < 3; ++i) ::sigaction(kHandledSignals[i], &g_previous[i], nullptr);
}

// The screen holds ASCII text; anything else would upset the 80-column layout.
char Printable(char c) { return c >= 32 && c < 127 ? c : ' '; }

bool LargeEnough() {
  int height = 0;
  int width = 0;
  getmaxyx(stdscr, height, width);
  return height >= Screen::kRows && width >= Screen::kColumns;
}

// Blocks with a notice until the terminal is 80 x 25 again; keys typed meanwhile are kept.
void WaitUntilLargeEnough() {
  while (!LargeEnough()) {
    int height = 0;
    int width = 0;
    getmaxyx(stdscr, height, width);
    const std::string notice = "Please enlarge the terminal to at least 80 x 25 (now " +
                               std::to_string(width) + "x" + std::to_string(height) + ")";
    werase(stdscr);
    const int length = static_cast<int>(notice.size());
    const int column = width > length ? (width - length) / 2 : 0;
    mvwaddnstr(stdscr, height / 2, column, notice.c_str(), width);
    wrefresh(stdscr);
    wtimeout(stdscr, -1);
    const int ch = wgetch(stdscr);
    if (ch != KEY_RESIZE && ch != ERR) g_pending_keys.push_back(ch);
    g_drawn = false;
  }
}

void Render(const Screen& screen) {
  WaitUntilLargeEnough();
  if (!g_drawn || screen.version() != g_drawn_version) {
    if (!g_drawn) werase(stdscr);
    for (int row = 1; row <= Screen::kRows; ++row) {
      std::string text = screen.RowText(row);
      for (char& c : text) c = Printable(c);
      // The bottom-right cell of an exactly 80 x 25 terminal cannot be written without
      // scrolling; ncurses reports that as an error but has put the character there.
      mvwaddnstr(stdscr, row - 1, 0, text.c_str(), Screen::kColumns);
    }
    g_drawn_version = screen.version();
    g_drawn = true;
  }
  wmove(stdscr, screen.Row() - 1, screen.Column() - 1);
  wrefresh(stdscr);
}

Key Translate(int ch) {
  switch (ch) {
    case '\n':
    case '\r':
    case KEY_ENTER:
      return Key::Char(kReturn);
    case KEY_BACKSPACE:
    case 127:
    case 8:
      return Key::Char(kBackspace);
    default:
      break;
  }
  if (ch >= 1 && ch <= 255) return Key::Char(static_cast<char>(ch));
  return Key::Special();  // function and cursor keys, and anything else a menu cannot match
}

// One key from the buffer: blocking, or only looking when `wait` is false. KEY_RESIZE is never
// a key; it only redraws.
std::optional<int> ReadRawKey(const Screen& screen, bool wait) {
  for (;;) {
    Render(screen);
    if (!g_pending_keys.empty()) {
      const int ch = g_pending_keys.front();
      g_pending_keys.pop_front();
      return ch;
    }
    wtimeout(stdscr, wait ? -1 : 0);
    errno = 0;
    const int ch = wgetch(stdscr);
    wtimeout(stdscr, -1);
    if (ch == KEY_RESIZE) {
      g_drawn = false;
      continue;
    }
    if (ch != ERR) return ch;
    if (!wait) return std::nullopt;
    if (errno == EINTR) continue;
    // A blocking read fails otherwise only when the terminal is gone: end as a hang-up does.
    ::raise(SIGHUP);
  }
}

}  // namespace

Terminal::Terminal() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  ::tcgetattr(STDIN_FILENO, &g_saved_mode);
  // newterm, unlike initscr, returns instead of exiting when TERM is unusable.
  g_session = newterm(nullptr, stdout, stdin);
  if (g_session == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("terminal type \"") + (term ? term : "") +
                             "\" cannot be driven");
  }
  set_term(g_session);
  cbreak();  // Ctrl-C still raises SIGINT
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMilliseconds);  // ESC is a key of its own and must arrive promptly
  curs_set(1);
  typeahead(-1);  // a refresh is never cut short by keys waiting: the screen is always whole

  g_restore_length = 0;
  AppendCapability("sgr0");
  AppendCapability("cnorm");
  AppendCapability("rmcup");
  std::memcpy(g_restore_bytes + g_restore_length, "\r\n", 2);
  g_restore_length += 2;

  g_pending_keys.clear();
  g_drawn = false;
  InstallSignalHandlers();
  g_restore_armed = 1;
  open_ = true;
}

Terminal::~Terminal() { Close(); }

Key Terminal::WaitKey() { return Translate(*ReadRawKey(screen_, true)); }

std::optional<Key> Terminal::PollKey() {
  const std::optional<int> ch = ReadRawKey(screen_, false);
  if (!ch) return std::nullopt;
  return Translate(*ch);
}

void Terminal::Beep() {
  Render(screen_);
  beep();
}

void Terminal::Pause() {
  Render(screen_);
  napms(kPauseMilliseconds);
}

void Terminal::Present() { Render(screen_); }

void Terminal::Close() {
  if (!open_) return;
  open_ = false;
  // The handlers stay armed until endwin has run, so a signal meanwhile still restores.
  endwin();
  g_restore_armed = 0;
  RemoveSignalHandlers();
  delscreen(g_session);
  g_session = nullptr;

  // ncurses works on the alternate screen of xterm-like terminals, which vanishes at exit;
  // the last screen is what the user must read next, so it is written again on the normal one.
  int last = Screen::kRows;
  while (last > 0 && screen_.RowText(last).find_first_not_of(' ') == std::string::npos) --last;
  for (int row = 1; row <= last; ++row) {
    std::string text = screen_.RowText(row);
    for (char& c : text) c = Printable(c);
    text.erase(text.find_last_not_of(' ') + 1);
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
  }
  std::fflush(stdout);
}

}  // namespace ico::platform
