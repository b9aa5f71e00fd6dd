// A long run of random keys through the whole program: whatever a student types, the screen
// keeps its cursor and its last row, no row scrolls away unread, nothing but the end of the script
// stops the program, and neither the stack nor the memory grows with the length of the session.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/run.h"
#include "support/golden.h"
#include "support/headless.h"
#include "support/main_menu.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ICO_MONKEY_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ICO_MONKEY_UNDER_ASAN 1
#endif

namespace ico::app {
namespace {

using platform::Screen;
using platform::ScriptedConsole;

#ifdef ICO_MONKEY_UNDER_ASAN
constexpr long kDefaultKeys = 30'000;
// The sanitizer keeps freed memory in quarantine (256 MB by default) before reusing it.
constexpr long kRssAllowanceKiB = 512 * 1024;
#else
constexpr long kDefaultKeys = 200'000;
constexpr long kRssAllowanceKiB = 64 * 1024;
#endif

// The flows are loops, so the frame of a key wait is never far from where the first one was;
// recursion from screen to screen would leave this band within a few hundred screens.
constexpr std::intptr_t kStackBandBytes = 128 * 1024;
constexpr long kRssWarmUpKeys = 20'000;
constexpr std::size_t kPrinterBytesKept = 1 << 20;

long KeyBudget() {
  if (const char* text = std::getenv("ICO_MONKEY_KEYS")) {
    const long keys = std::strtol(text, nullptr, 10);
    if (keys > 0) return keys;
  }
  return kDefaultKeys;
}

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The N of the prompt "choose ... 1 - N" (or "1-N") closest above the cursor, if there is one.
std::optional<int> OfferedRange(const Screen& screen) {
  for (int row = screen.Row(); row >= 1; --row) {
    const std::string text = screen.RowText(row);
    const std::size_t choose = text.find("choose");
    if (choose == std::string::npos) continue;
    for (const std::string_view dash : {"1 - ", "1-"}) {
      const std::size_t at = text.find(dash, choose);
      if (at == std::string::npos) continue;
      const std::size_t digits = at + dash.size();
      if (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        return std::stoi(text.substr(digits));
      }
    }
  }
  return std::nullopt;
}

bool AtNumberEntry(const Screen& screen) {
  const int column = screen.Column();
  return column >= 3 && screen.At(screen.Row(), column - 2) == '?' &&
         screen.At(screen.Row(), column - 1) == ' ';
}

// Inside a typed line that a key typed ahead has begun.
bool InsideTypedLine(const Screen& screen) {
  return screen.Column() > 3 && screen.At(screen.Row(), 1) == '?' &&
         screen.At(screen.Row(), 2) == ' ';
}

bool ScreenShows(const Screen& screen, std::string_view text) {
  for (int row = 1; row <= Screen::kRows; ++row) {
    if (screen.RowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

// Chooses the keys for the next key wait from what the screen shows, leaning towards keys the
// screen accepts so that the run gets deep into every feature, with plenty of wrong ones mixed in.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random_(seed) {}

  void Feed(ScriptedConsole& console, const Screen& screen) {
    if (AtNumberEntry(screen)) {
      TypeNumber(console, screen);
    } else if (InsideTypedLine(screen)) {
      Pick(60) ? Key(console, '\r') : AnyKey(console);
    } else if (ScreenShows(screen, support::kMainMenuPrompt)) {
      MainMenuKey(console);
    } else if (ScreenShows(screen, "key in 1, 2, or 3")) {
      Pick(95) ? Key(console, '1') : AnyKey(console);
    } else {
      MenuKey(console);
    }
    // Now and then a key is typed while the program is busy: it stops a printout between
    // blocks or waits in the buffer for the next key read.
    if (Pick(3)) console.Typeahead(std::string(1, RandomCharacter()));
  }

  const std::deque<std::string>& recent() const { return recent_; }

 private:
  bool Pick(int percent) { return Below(100) < percent; }
  // The engine's output is the same on every standard library; a distribution's is not, and
  // the recorded run must choose the same keys everywhere.
  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

  void Note(std::string what) {
    recent_.push_back(std::move(what));
    if (recent_.size() > 40) recent_.pop_front();
  }

  void Key(ScriptedConsole& console, char c) {
    console.Keys(std::string(1, c));
    Note(std::string(1, c));
  }

  void Line(ScriptedConsole& console, const std::string& text) {
    console.Line(text);
    Note("line '" + text + "'");
  }

  char RandomCharacter() {
    static constexpr std::string_view kPool =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ .,-+?\r\b\x1b\t";
    return kPool[static_cast<std::size_t>(Below(static_cast<int>(kPool.size())))];
  }

  void AnyKey(ScriptedConsole& console) {
    if (Pick(10)) {
      console.Special();
      Note("special");
    } else {
      Key(console, RandomCharacter());
    }
  }

  void MainMenuKey(ScriptedConsole& console) {
    const int roll = Below(100);
    if (roll < 84) return Key(console, static_cast<char>('1' + Below(8)));
    if (roll < 92) return Key(console, '9');
    if (roll < 94) return Key(console, '0');
    AnyKey(console);
  }

  // Submenus, closing menus, yes/no questions, page prompts and screen-or-printer choices.
  void MenuKey(ScriptedConsole& console) {
    static constexpr std::string_view kAccepted = "1234YyNnMmPpRr";
    const int roll = Below(100);
    if (roll < 45) return Key(console, static_cast<char>('1' + Below(4)));
    if (roll < 70) return Key(console, kAccepted[4 + static_cast<std::size_t>(Below(4))]);
    if (roll < 78) return Key(console, kAccepted[8 + static_cast<std::size_t>(Below(6))]);
    if (roll < 82) return Key(console, static_cast<char>('5' + Below(5)));
    AnyKey(console);
  }

  void TypeNumber(ScriptedConsole& console, const Screen& screen) {
    const std::optional<int> offered = OfferedRange(screen);
    // Without a stated range (the product factors, the subset builder) 1-60 is valid in both
    // groups; sometimes a number of the larger group is tried.
    const int n = offered.value_or(Pick(70) ? 60 : 120);
    const int roll = Below(100);
    if (roll < 70) {
      const int k = 1 + Below(n);
      static constexpr std::array<std::string_view, 4> kSpellings = {"", " ", "\t", "+"};
      std::string text =
          std::string(kSpellings[static_cast<std::size_t>(Below(4))]) + std::to_string(k);
      if (Pick(10)) text += ".0";
      if (Pick(10)) text += " and more";
      return Line(console, text);
    }
    if (roll < 74 && ScreenShows(screen, "or 0 to redefine")) return Line(console, "0");
    static const std::array<std::string, 16> kWrong = {
        "0",   "-1",  "2.5", "200",  "",   "1.5",         "59",    "121",
        "164", "abc", "1e9", "1e-3", "-0", "99999999999", "1e400", std::string(300, '7')};
    if (roll < 92) return Line(console, kWrong[static_cast<std::size_t>(Below(16))]);
    // Line editing: a wrong start erased with Backspace, or a stray key before the number.
    if (Pick(50)) {
      console.Keys("9\b\b");
      Note("9 BS BS");
      return Line(console, std::to_string(1 + Below(n)));
    }
    AnyKey(console);
  }

  std::mt19937_64 random_;
  std::deque<std::string> recent_;
};

struct RunReport {
  long keys = 0;
  int runs = 0;
  std::size_t printer_bytes = 0;
  std::set<std::string> seen;
};

// The screens at every key wait and every byte printed, for a run compared with its golden.
struct RunRecording {
  support::ScreenRecording screens{support::ScreenRecording::Layout::kIndexed};
  support::PrinterRecording printed;
};

// Thrown from the key-wait hook to stop the run at the first broken invariant.
struct InvariantBroken {};

class MonkeySession {
 public:
  MonkeySession(std::uint64_t seed, long budget, RunRecording* recording = nullptr)
      : monkey_(seed), budget_(budget), recording_(recording) {}

  RunReport Run(const std::vector<std::string>& watched) {
    watched_ = &watched;
    platform::MemoryPort port;
    port_ = &port;
    while (report_.keys < budget_) {
      ScriptedConsole console;
      console.KeepSnapshots(false);
      console.OnWait([&](const Screen& screen) { AtKeyWait(console, screen); });
      ++report_.runs;
      try {
        RunProgram(console, port, ICO_DATA_DIR "/MTABLE.DTA");
      } catch (const platform::ScriptExhausted&) {
        if (report_.keys < budget_) ADD_FAILURE() << "script ran out early" << Where();
        break;
      } catch (const InvariantBroken&) {
        break;
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the program threw: " << e.what() << Where();
        break;
      }
      last_screen_ = nullptr;
    }
    Printed(port);
    return report_;
  }

 private:
  void AtKeyWait(ScriptedConsole& console, const Screen& screen) {
    const auto frame = reinterpret_cast<std::intptr_t>(__builtin_frame_address(0));
    if (!first_frame_) first_frame_ = frame;
    const std::intptr_t spread =
        frame > *first_frame_ ? frame - *first_frame_ : *first_frame_ - frame;
    last_screen_ = &screen;

    if (screen.Row() < 1 || screen.Row() > Screen::kRows || screen.Column() < 1 ||
        screen.Column() > Screen::kColumns) {
      Fail("cursor outside the screen at row " + std::to_string(screen.Row()) + ", column " +
           std::to_string(screen.Column()));
    }
    if (screen.RowText(Screen::kRows) != std::string(Screen::kColumns, ' ')) {
      Fail("row 25 was written");
    }
    for (int row = 1; row <= Screen::kRows; ++row) {
      for (const char c : screen.RowText(row)) {
        if (c < 32 || c > 126) {
          Fail("unprintable character " + std::to_string(int{c}) + " in row " +
               std::to_string(row));
        }
      }
    }
    if (screen.unseen_rows_lost() > 0) {
      Fail("a row scrolled off the top before the student saw it: '" +
           screen.last_unseen_row_lost() + "'");
    }
    if (spread > kStackBandBytes) Fail("stack grew by " + std::to_string(spread) + " bytes");
    // A recorded run keeps every screen it shows, so its memory grows by design; the runs that
    // record nothing check that the program's own memory stays flat.
    if (++waits_ % 4096 == 0 && recording_ == nullptr) CheckMemory();
    for (const std::string& text : *watched_) {
      if (!report_.seen.count(text) && ScreenShows(screen, text)) report_.seen.insert(text);
    }
    if (recording_ != nullptr) recording_->screens.Add(console, screen);
    if (port_->bytes().size() > kPrinterBytesKept) Printed(*port_);

    // Keys still queued (the rest of a typed line) are taken first.
    if (console.keys_left() == 0 && report_.keys < budget_) {
      monkey_.Feed(console, screen);
      report_.keys += static_cast<long>(console.keys_left());
    }
  }

  void Printed(platform::MemoryPort& port) {
    report_.printer_bytes += port.bytes().size();
    if (recording_ != nullptr) recording_->printed.Add(port.text());
    port.clear();
  }

  void CheckMemory() {
    const long rss = ResidentKiB();
    if (report_.keys < kRssWarmUpKeys || !baseline_kib_) {
      baseline_kib_ = rss;
      return;
    }
    if (rss - *baseline_kib_ > kRssAllowanceKiB) {
      Fail("resident memory grew by " + std::to_string(rss - *baseline_kib_) + " KiB");
    }
  }

  [[noreturn]] void Fail(const std::string& what) {
    ADD_FAILURE() << what << Where();
    throw InvariantBroken{};
  }

  std::string Where() const {
    std::string text = "\nafter " + std::to_string(report_.keys) + " keys, run " +
                       std::to_string(report_.runs) + "; last keys:";
    for (const std::string& key : monkey_.recent()) text += " [" + key + "]";
    if (last_screen_ != nullptr) {
      text += "\nscreen:\n";
      for (int row = 1; row <= Screen::kRows; ++row) text += last_screen_->RowText(row) + "|\n";
    }
    return text;
  }

  Monkey monkey_;
  long budget_;
  RunReport report_;
  RunRecording* recording_;
  const std::vector<std::string>* watched_ = nullptr;
  platform::MemoryPort* port_ = nullptr;
  const Screen* last_screen_ = nullptr;
  std::optional<std::intptr_t> first_frame_;
  std::optional<long> baseline_kib_;
  long waits_ = 0;
};

// A text from a result deep inside each feature; a run that never shows one of them has not
// exercised that feature.
const std::vector<std::string> kDeepScreens = {
    "ELEMENTS OF THE POINT GROUP NUMBER",                           // point-group listing
    "PRESS ANY KEY TO CONTINUE OR M TO RETURN TO TYPE/PRINT MENU",  // vector matrices
    " THE PRODUCT OF ",                                             // product of two elements
    "THE ELEMENTS OF THE SUBGROUP",                                 // subgroup listing
    "CONJUGATING ELEMENTS:",                                        // conjugate subgroups
    "THE ELEMENTS OF THE CENTRALIZER ARE:",                         // centralizers
    " THE NORMALIZER OF THE ARBITRARY SUBSET ",                     // normalizers
    "or 0 to redefine arbitrary subset",                            // subset builder
    "NORMAL AND NON-NORMAL SUBGROUPS OF THE POINT GROUP",           // normal subgroups
    "SUBGROUP = ",                                                  // coset decomposition
};

TEST(MonkeyTest, RandomKeysNeverBreakTheScreenTheStackOrTheMemory) {
  const long budget = KeyBudget();
  for (const std::uint64_t seed : {1u, 20240611u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    MonkeySession session(seed, budget / 2);
    const RunReport report = session.Run(kDeepScreens);
    EXPECT_GE(report.keys, budget / 2);
    EXPECT_GT(report.runs, 1) << "the program never ended and started again";
    EXPECT_GT(report.printer_bytes, 0u);
    for (const std::string& text : kDeepScreens) {
      EXPECT_TRUE(report.seen.count(text)) << "never reached: " << text;
    }
  }
}

// A fixed seed and budget make the same key choices for the same screens, so a run that
// shows the same screens everywhere prints the same bytes: those of its goldens.
TEST(MonkeyTest, FixedSeedRunShowsTheGoldenScreens) {
  RunRecording recording;
  MonkeySession session(7, 150'000, &recording);
  session.Run(kDeepScreens);
  support::ExpectMatchesGolden("monkey.screens", recording.screens);
  support::ExpectMatchesGolden("monkey.printer", recording.printed);
}

}  // namespace
}  // namespace ico::app
