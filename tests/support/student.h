#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/headless.h"

namespace ico::support {

/// A student at the headless console: gives the scripted choices one at a time and turns
/// every "press any key to continue" page on the way, so that a script names only the real
/// choices and does not depend on how many pages a list takes.
class Student {
 public:
  explicit Student(platform::ScriptedConsole& console) : console_(console) {
    console_.OnWait([this](const platform::Screen& screen) { Respond(screen); });
  }
  ~Student() { console_.OnWait(nullptr); }
  Student(const Student&) = delete;
  Student& operator=(const Student&) = delete;

  Student& Line(std::string text) {
    choices_.push_back({Kind::kLine, std::move(text)});
    return *this;
  }
  Student& Keys(std::string keys) {
    choices_.push_back({Kind::kKeys, std::move(keys)});
    return *this;
  }
  /// Keys pasted at once: the first at the key wait, the rest already in the buffer behind it.
  Student& Paste(std::string keys) {
    choices_.push_back({Kind::kPaste, std::move(keys)});
    return *this;
  }
  /// How many pages were turned.
  int pages_turned() const { return pages_turned_; }
  /// Something more to look at in every screen the student waits on, before answering it.
  void Watch(std::function<void(const platform::Screen&)> watcher) {
    watcher_ = std::move(watcher);
  }

 private:
  enum class Kind { kLine, kKeys, kPaste };
  struct Choice {
    Kind kind;
    std::string text;
  };

  // A page prompt ends its line, so the cursor stands at the start of the row below it; in a
  // list that pages without ending its line first the prompt follows the last item. A report's
  // own prompt, written without a line end, counts too when it stands on the last scrolling row.
  static bool IsPagePrompt(const platform::Screen& screen) {
    constexpr std::string_view kPrompt = "press any key to continue";
    if (screen.Column() == 1 && screen.Row() > 1) {
      std::string above = screen.RowText(screen.Row() - 1);
      above.erase(above.find_last_not_of(' ') + 1);
      return above.starts_with(kPrompt) || above.ends_with(" " + std::string(kPrompt));
    }
    return screen.Row() == platform::Screen::kScrollRows &&
           screen.Column() == static_cast<int>(kPrompt.size()) + 1 &&
           screen.RowText(screen.Row()).starts_with(kPrompt);
  }

  void Respond(const platform::Screen& screen) {
    if (watcher_) watcher_(screen);
    if (console_.keys_left() > 0) return;
    if (IsPagePrompt(screen)) {
      console_.Keys(" ");
      ++pages_turned_;
      return;
    }
    if (choices_.empty()) return;  // the script runs out here
    const Choice next = choices_.front();
    choices_.pop_front();
    switch (next.kind) {
      case Kind::kLine: console_.Line(next.text); break;
      case Kind::kKeys: console_.Keys(next.text); break;
      case Kind::kPaste:
        console_.Keys(next.text.substr(0, 1)).Typeahead(next.text.substr(1));
        break;
    }
  }

  platform::ScriptedConsole& console_;
  std::deque<Choice> choices_;
  std::function<void(const platform::Screen&)> watcher_;
  int pages_turned_ = 0;
};

/// The screen's rows with trailing blanks removed; element 0 is row 1.
inline std::vector<std::string> ScreenRows(const platform::Screen& screen) {
  std::vector<std::string> rows;
  for (int r = 1; r <= platform::Screen::kRows; ++r) {
    std::string row = screen.RowText(r);
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

/// A headless console that also keeps the screen at every pause and every presentation, where
/// messages stand that no key wait sees ("calculating ...", "printing ...").
class RecordingConsole : public platform::ScriptedConsole {
 public:
  void Pause() override {
    paused_on.push_back(ScreenRows(screen()));
    ScriptedConsole::Pause();
  }
  void Present() override { presented.push_back(ScreenRows(screen())); }

  std::vector<std::vector<std::string>> paused_on;
  std::vector<std::vector<std::string>> presented;
};

/// Headless with the recording console.
struct RecordingHeadless {
  RecordingConsole console;
  platform::MemoryPort port;
  platform::Printer printer{port};
  shell::Context ctx{console, printer, TestTables(), tables::Notation::kInternational};
};

/// True when some row of the snapshot contains `text`.
inline bool ShowsText(const platform::Snapshot& snapshot, const std::string& text) {
  return std::any_of(snapshot.rows.begin(), snapshot.rows.end(),
                     [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

/// The index of the first snapshot from `from` on that shows `text`; size() when none does.
inline std::size_t FindSnapshot(const platform::ScriptedConsole& console, const std::string& text,
                                std::size_t from = 0) {
  for (std::size_t i = from; i < console.snapshots().size(); ++i) {
    if (ShowsText(console.snapshots()[i], text)) return i;
  }
  return console.snapshots().size();
}

/// The first `count` rows of a snapshot, trailing blanks removed.
inline std::vector<std::string> Top(const platform::Snapshot& snapshot, std::size_t count) {
  std::vector<std::string> rows = Rows(snapshot);
  rows.resize(count);
  return rows;
}

/// The report screen: the first wait whose second row opens with the report's heading.
inline std::vector<std::string> ReportScreen(const platform::ScriptedConsole& console,
                                             std::string_view heading_start) {
  for (const platform::Snapshot& snapshot : console.snapshots()) {
    if (snapshot.rows[1].starts_with(heading_start)) return Rows(snapshot);
  }
  return {};
}

}  // namespace ico::support
