#include "terminal/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <signal.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace ico::terminal {
namespace {

using platform::DisplayedCharacter;
using platform::kBackspace;
using platform::kEscape;
using platform::Key;
using platform::kReturn;
using platform::Screen;

// ncurses drives one terminal per process, and a signal handler can reach only globals, so the
// session state lives here rather than in the Terminal object.
SCREEN* g_session = nullptr;
termios g_saved_mode{};
volatile sig_atomic_t g_restore_armed = 0;
char g_restore_bytes[256];
std::size_t g_restore_length = 0;
// Each restores the terminal and then ends the program with its own status; Ctrl-\ (SIGQUIT)
// is among them, so no key the user can type leaves the terminal raw.
constexpr int kHandledSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction g_previous[std::size(kHandledSignals)];

// Keys read while the terminal was too small, delivered before anything still in the tty buffer;
// also a code read past the end of an escape sequence, which belongs to the next key.
std::deque<int> g_pending_keys;
unsigned long long g_drawn_version = 0;
bool g_drawn = false;
// Whether the terminal's mouse report continues as an SGR report (parameters up to a final
// byte) rather than as three bytes of button and position.
bool g_mouse_report_is_sgr = false;

constexpr int kPauseMilliseconds = 700;
// The bytes of one key closer together than this belong to one escape sequence. A remote link
// may spread a function key's bytes out by tens of milliseconds; a lone ESC is a key once this
// long has passed with nothing after it.
constexpr int kEscapeDelayMilliseconds = 150;
// An escape sequence is over after this many bytes whatever follows: a terminal's sequences
// are short, and a long run of digits after ESC [ is typed text.
constexpr int kLongestEscapeSequence = 32;
// Row 25 is never written, so 24 rows show everything the program draws.
constexpr int kShownRows = Screen::kRows - 1;

const char* Capability(const char* name) {
  const char* value = tigetstr(name);
  return value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

void AppendCapability(const char* name) {
  const char* value = Capability(name);
  if (value == nullptr) return;
  const std::size_t length = std::strlen(value);
  if (g_restore_length + length + 2 > sizeof g_restore_bytes) return;  // room for "\r\n"
  std::memcpy(g_restore_bytes + g_restore_length, value, length);
  g_restore_length += length;
}

// Why the program ended, one line for standard error, as every other way out says it.
const char* SignalReport(int signal_number) {
  switch (signal_number) {
    case SIGINT: return "icosahedral: ended by Ctrl-C (SIGINT)\n";
    case SIGQUIT: return "icosahedral: ended by Ctrl-\\ (SIGQUIT)\n";
    case SIGTERM: return "icosahedral: ended by a request to terminate (SIGTERM)\n";
    case SIGHUP: return "icosahedral: ended by a hang-up of the terminal (SIGHUP)\n";
    default: return "";
  }
}

// Async-signal-safe: raw bytes, the saved tty mode, the report, then the default action for
// the signal.
void RestoreOnSignal(int signal_number) {
  if (g_restore_armed) {
    g_restore_armed = 0;
    ssize_t ignored = ::write(STDOUT_FILENO, g_restore_bytes, g_restore_length);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_mode);
    const char* report = SignalReport(signal_number);
    ignored = ::write(STDERR_FILENO, report, std::strlen(report));
    (void)ignored;
  }
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  ::sigaction(signal_number, &default_action, nullptr);
  ::raise(signal_number);  // delivered as the handler returns, so the shell sees 128 + signal
}

// A parent may start the program with these blocked; a hang-up that is never delivered would
// leave the program running on a terminal that has gone.
void UnblockHandledSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal_number : kHandledSignals) sigaddset(&signals, signal_number);
  sigaddset(&signals, SIGWINCH);  // how ncurses learns of a resize
  ::sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = RestoreOnSignal;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kHandledSignals); ++i) {
    ::sigaction(kHandledSignals[i], &action, &g_previous[i]);
  }
}

void RemoveSignalHandlers() {
  for (std::size_t i = 0; i < std::size(kHandledSignals); ++i) {
    ::sigaction(kHandledSignals[i], &g_previous[i], nullptr);
  }
}

// A parent may leave the terminal non-blocking; every read would then fail at once, as if the
// terminal had gone.
void MakeBlocking(int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && (flags & O_NONBLOCK) != 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

// ncurses accepts terminals that cannot place the cursor (TERM=dumb) and draws nonsense on
// them; they are refused here, before a byte has been written to the terminal.
void CheckTerminalType() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') throw std::runtime_error("TERM is not set");
  const std::string quoted = std::string("terminal type \"") + term + "\"";
  int found = 0;
  if (setupterm(term, STDOUT_FILENO, &found) != OK) {
    // 1: a hardcopy terminal; 0 or -1: no description of it.
    if (found == 1) throw std::runtime_error(quoted + " cannot position the cursor");
    throw std::runtime_error(quoted + " is not known");
  }
  const bool positions_cursor = Capability("cup") != nullptr;
  del_curterm(cur_term);
  if (!positions_cursor) throw std::runtime_error(quoted + " cannot position the cursor");
}

// Ends the program as a hang-up does: the terminal restored as far as it can be, status 129.
[[noreturn]] void EndAsHangUp() {
  RestoreOnSignal(SIGHUP);
  std::_Exit(128 + SIGHUP);  // reached only if something has blocked SIGHUP again since start
}

// A code from the terminal within `timeout_ms` (-1: however long it takes), or ERR when none
// came in time. A wait without a time limit fails only when the terminal has gone.
int ReadTerminal(int timeout_ms) {
  for (;;) {
    wtimeout(stdscr, timeout_ms);
    errno = 0;
    const int ch = wgetch(stdscr);
    if (ch != ERR || timeout_ms >= 0) return ch;
    if (errno != EINTR) EndAsHangUp();
  }
}

// The next code: a key kept from earlier first, else one from the terminal.
int NextCode(int timeout_ms) {
  if (g_pending_keys.empty()) return ReadTerminal(timeout_ms);
  const int ch = g_pending_keys.front();
  g_pending_keys.pop_front();
  return ch;
}

bool LargeEnough() {
  int height = 0;
  int width = 0;
  getmaxyx(stdscr, height, width);
  return height >= kShownRows && width >= Screen::kColumns;
}

// Blocks with a notice until the terminal is 80 x 24 again; keys typed meanwhile are kept.
void WaitUntilLargeEnough() {
  while (!LargeEnough()) {
    int height = 0;
    int width = 0;
    getmaxyx(stdscr, height, width);
    const std::string notice = "Please enlarge the terminal to at least 80 x " +
                               std::to_string(kShownRows) + " (now " + std::to_string(width) + "x" +
                               std::to_string(height) + ")";
    werase(stdscr);
    const int length = static_cast<int>(notice.size());
    const int column = width > length ? (width - length) / 2 : 0;
    mvwaddnstr(stdscr, height / 2, column, notice.c_str(), width);
    wrefresh(stdscr);
    const int ch = ReadTerminal(-1);
    if (ch != KEY_RESIZE) g_pending_keys.push_back(ch);
    g_drawn = false;
  }
}

void Render(const Screen& screen) {
  WaitUntilLargeEnough();
  if (!g_drawn || screen.version() != g_drawn_version) {
    if (!g_drawn) werase(stdscr);
    for (int row = 1; row <= kShownRows; ++row) {
      std::string text = screen.RowText(row);
      for (char& c : text) c = DisplayedCharacter(c);
      // The bottom-right cell of an exactly 80 x 24 terminal cannot be written without
      // scrolling; ncurses reports that as an error but has put the character there.
      mvwaddnstr(stdscr, row - 1, 0, text.c_str(), Screen::kColumns);
    }
    g_drawn_version = screen.version();
    g_drawn = true;
  }
  wmove(stdscr, std::min(screen.Row(), kShownRows) - 1, screen.Column() - 1);
  wrefresh(stdscr);
}

Key Translate(int ch) {
  switch (ch) {
    case '\n':
    case '\r':
    case KEY_ENTER: return Key::Char(kReturn);
    case KEY_BACKSPACE:
    case 127:
    case 8: return Key::Char(kBackspace);
    default: break;
  }
  if (ch >= 1 && ch <= 255) return Key::Char(static_cast<char>(ch));
  return Key::Special();  // function and cursor keys, and anything else a menu cannot match
}

// Reads a code of an escape sequence already begun, waiting up to `timeout_ms` for it; ERR
// when the sequence is over because nothing came in time or the code belongs to the next key,
// which is then kept for later.
int NextSequenceCode(int timeout_ms = kEscapeDelayMilliseconds) {
  const int ch = NextCode(timeout_ms);
  if (ch == KEY_RESIZE) {
    g_drawn = false;
    return ERR;
  }
  if (ch > 255 || ch == kEscape) {
    g_pending_keys.push_front(ch);
    return ERR;
  }
  return ch;
}

// Skips the three bytes of button and position that follow an X10 mouse report's prefix.
void SkipMousePosition() {
  for (int i = 0; i < 3; ++i) {
    if (NextSequenceCode() == ERR) return;
  }
}

// Parameter and intermediate bytes up to the final byte of a CSI or SS3 sequence. A CSI
// sequence that is just "ESC [ M" can only be the start of an X10 mouse report, whose three
// bytes follow.
void SkipSequenceBody(bool csi) {
  for (int length = 0; length < kLongestEscapeSequence; ++length) {
    const int ch = NextSequenceCode();
    if (ch == ERR) return;
    if (ch >= 0x40 && ch <= 0x7e) {
      if (csi && length == 0 && ch == 'M') SkipMousePosition();
      return;
    }
    if (ch < 0x20 || ch > 0x3f) {  // not part of a sequence: a key of its own
      g_pending_keys.push_front(ch);
      return;
    }
  }
}

// The rest of a mouse report after the prefix ncurses has turned into KEY_MOUSE. The program
// never asks for the mouse, but a terminal left reporting it still sends them.
void SkipMouseReport() {
  if (g_mouse_report_is_sgr) {
    SkipSequenceBody(false);
  } else {
    SkipMousePosition();
  }
}

// ESC alone is a key. ESC with more behind it within the escape delay is a sequence the
// terminal description does not name (a CSI or SS3 sequence, a mouse report, Alt with a key):
// it is read whole as one key that no menu knows, so none of its characters becomes a choice.
Key AfterEscape() {
  // ncurses hands over a bare ESC only after the escape delay, or with the codes that followed
  // it already read: whatever belongs to this key is there now.
  const int ch = NextSequenceCode(0);
  if (ch == ERR) return Key::Char(kEscape);
  if (ch == '[' || ch == 'O') SkipSequenceBody(ch == '[');
  return Key::Special();
}

// One key: blocking, or only looking when `wait` is false. A resize is never a key; it only
// redraws.
// A key within `timeout_ms` (-1: however long it takes), or nothing when none came in time.
std::optional<Key> ReadKey(const Screen& screen, int timeout_ms) {
  for (;;) {
    Render(screen);
    const int ch = NextCode(timeout_ms);
    if (ch == KEY_RESIZE) {
      g_drawn = false;
      continue;
    }
    if (ch == ERR) return std::nullopt;
    if (ch == kEscape) return AfterEscape();
    if (ch == KEY_MOUSE) SkipMouseReport();
    return Translate(ch);
  }
}

}  // namespace

Terminal::Terminal() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    throw std::runtime_error("standard input and output must be a terminal");
  }
  MakeBlocking(STDIN_FILENO);
  MakeBlocking(STDOUT_FILENO);
  UnblockHandledSignals();
  // The size is the terminal's own, also after a resize: with LINES or COLUMNS in the
  // environment ncurses would keep the size they name (a shell sets them to what the size
  // was then) and show the notice for ever after the terminal has grown.
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
  CheckTerminalType();
  ::tcgetattr(STDIN_FILENO, &g_saved_mode);
  // newterm, unlike initscr, returns instead of exiting when TERM is unusable.
  g_session = newterm(nullptr, stdout, stdin);
  if (g_session == nullptr) {
    throw std::runtime_error(std::string("terminal type \"") + std::getenv("TERM") +
                             "\" cannot be driven");
  }
  set_term(g_session);
  cbreak();  // Ctrl-C still raises SIGINT
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(kEscapeDelayMilliseconds);
  curs_set(1);
  typeahead(-1);  // a refresh is never cut short by keys waiting: the screen is always whole
  const char* mouse_prefix = Capability("kmous");
  g_mouse_report_is_sgr = mouse_prefix != nullptr && *mouse_prefix != '\0' &&
                          mouse_prefix[std::strlen(mouse_prefix) - 1] == '<';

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

Key Terminal::AwaitKey() {
  if (on_key_wait_) on_key_wait_();
  return *ReadKey(screen_, -1);
}

std::optional<Key> Terminal::PollKey() { return ReadKey(screen_, 0); }

std::optional<Key> Terminal::PollKeyWithin(int milliseconds) {
  return ReadKey(screen_, milliseconds);
}

// The code read is kept for the next key read, which translates it; a resize only redraws.
bool Terminal::KeyArrivesWithin(int milliseconds) {
  if (!g_pending_keys.empty()) return true;
  Render(screen_);
  const int ch = ReadTerminal(milliseconds);
  if (ch == ERR) return false;
  g_pending_keys.push_back(ch);
  return ch != KEY_RESIZE;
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
    for (char& c : text) c = DisplayedCharacter(c);
    text.erase(text.find_last_not_of(' ') + 1);
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
  }
  std::fflush(stdout);
}

}  // namespace ico::terminal
