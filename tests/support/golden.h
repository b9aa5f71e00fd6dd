#pragma once

// Whole runs kept as text goldens under tests/goldens/: the screen at every key wait, one row per
// line, and the printer stream, one printer line per line. A test compares the run it has just
// made with its golden and reports the first screen and row (or printer line) that differ; the
// run is also written to the build folder's recorded/ folder, for a diff with the golden.
//
// To re-record after an intended change, run the tests with ICO_RECORD_GOLDENS=1 in the
// environment (for example `ICO_RECORD_GOLDENS=1 build/tests/app_tests`): the goldens are then
// written from the run instead of compared with it. Review the diff before committing it.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scripted_console.h"

namespace ico::support {

/// True when the goldens are to be written from this run (ICO_RECORD_GOLDENS=1).
inline bool RecordingGoldens() {
  const char* value = std::getenv("ICO_RECORD_GOLDENS");
  return value != nullptr && std::string_view(value) == "1";
}

inline std::filesystem::path GoldenPath(const std::string& name) {
  return std::filesystem::path(ICO_SOURCE_DIR) / "tests" / "goldens" / name;
}

/// Writes `bytes` to the build folder's recorded/ folder, for a diff with the golden.
inline void Keep(const std::string& name, const std::string& bytes) {
  const std::filesystem::path dir = std::filesystem::path(ICO_BUILD_DIR) / "recorded";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

namespace golden_detail {

inline std::string TrimRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

/// Splits at '\n'; a text ending in '\n' has no empty last line.
inline std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

/// The lines of a golden after its opening comment (lines starting with '#').
inline std::vector<std::string_view> Body(std::string_view text) {
  std::vector<std::string_view> lines = Lines(text);
  std::size_t first = 0;
  while (first < lines.size() && lines[first].starts_with('#')) ++first;
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
  return lines;
}

[[noreturn]] inline void Malformed(const std::string& what) {
  throw std::runtime_error("malformed golden: " + what);
}

inline int Number(std::string_view text) {
  if (text.empty()) Malformed("a number expected");
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') Malformed("a number expected, found '" + std::string(text) + "'");
    value = value * 10 + (c - '0');
  }
  return value;
}

inline std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    if (end > start) words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace golden_detail

/// The screens of a run, one record per key wait: a header (beeps, pauses, cursor) and the 25
/// rows. Rows and whole screens are held once each, so a long run keeps little memory.
///
/// Two layouts. The full one writes every record in turn: its label and header, then its 25
/// rows with trailing blanks removed. The indexed one, for runs of many thousand key waits,
/// writes each distinct row once ("rows"), each distinct screen once as the numbers of its
/// rows ("screens"; "a-b" is a run of consecutive numbers, "a*n" one number n times), then one
/// line per key wait: the screen's number, the cursor and, where they have changed since the
/// wait before, the counts of beeps and pauses.
class ScreenRecording {
 public:
  enum class Layout { kFull, kIndexed };
  static constexpr int kRows = platform::Screen::kRows;

  explicit ScreenRecording(Layout layout = Layout::kFull) : layout_(layout) {}

  /// The screen as it stands at a key wait (or at the end, with the label "end").
  void Add(const platform::ScriptedConsole& console, const platform::Screen& screen,
           std::string label = {}) {
    std::array<int, kRows> rows;
    for (int r = 1; r <= kRows; ++r) {
      rows[static_cast<std::size_t>(r - 1)] = RowId(screen.RowText(r));
    }
    if (label.empty()) label = "wait " + std::to_string(records_.size() + 1);
    records_.push_back({std::move(label), console.beeps(), console.pauses(), screen.Row(),
                        screen.Column(), ScreenId(rows)});
  }

  std::size_t size() const { return records_.size(); }

  std::string Text(std::string_view comment) const {
    std::string text = Comment(comment);
    if (layout_ == Layout::kFull) {
      for (const Record& record : records_) {
        text += record.label + " " + record.Header() + "\n";
        for (const int row : screens_[static_cast<std::size_t>(record.screen)]) {
          text += golden_detail::TrimRight(rows_[static_cast<std::size_t>(row)]) + "\n";
        }
      }
      return text;
    }
    text += "rows " + std::to_string(rows_.size()) + "\n";
    for (const std::string& row : rows_) text += golden_detail::TrimRight(row) + "\n";
    text += "screens " + std::to_string(screens_.size()) + "\n";
    for (const std::array<int, kRows>& screen : screens_) text += RowNumbers(screen) + "\n";
    text += "waits " + std::to_string(records_.size()) + "\n";
    Record last{};
    for (std::size_t i = 0; i < records_.size(); ++i) {
      const Record& record = records_[i];
      if (record.label != "wait " + std::to_string(i + 1)) {
        throw std::logic_error("the indexed layout numbers its key waits itself");
      }
      text += std::to_string(record.screen + 1) + " " + std::to_string(record.row) + "," +
              std::to_string(record.column);
      if (record.beeps != last.beeps) text += " beeps " + std::to_string(record.beeps);
      if (record.pauses != last.pauses) text += " pauses " + std::to_string(record.pauses);
      text += "\n";
      last = record;
    }
    return text;
  }

  static ScreenRecording Parse(std::string_view text) {
    using golden_detail::Malformed;
    using golden_detail::Number;
    const std::vector<std::string_view> lines = golden_detail::Body(text);
    ScreenRecording recording;
    std::size_t at = 0;
    const auto next = [&]() -> std::string_view {
      if (at >= lines.size()) Malformed("ends early");
      return lines[at++];
    };
    if (!lines.empty() && lines[0].starts_with("rows ")) {
      const int rows = Number(next().substr(5));
      recording.layout_ = Layout::kIndexed;
      for (int i = 0; i < rows; ++i) recording.RowId(Padded(next()));
      const std::string_view screens_line = next();
      if (!screens_line.starts_with("screens ")) Malformed("'screens' expected");
      const int screens = Number(screens_line.substr(8));
      for (int i = 0; i < screens; ++i) recording.ScreenId(ParseRowNumbers(next(), rows));
      const std::string_view waits_line = next();
      if (!waits_line.starts_with("waits ")) Malformed("'waits' expected");
      const int waits = Number(waits_line.substr(6));
      Record record{};
      for (int i = 0; i < waits; ++i) {
        const std::vector<std::string_view> words = golden_detail::Words(next());
        if (words.size() < 2) Malformed("a key wait expected");
        record.label = "wait " + std::to_string(i + 1);
        record.screen = Number(words[0]) - 1;
        if (record.screen < 0 || record.screen >= screens) Malformed("no screen");
        ParseCursor(words[1], record);
        for (std::size_t w = 2; w + 1 < words.size(); w += 2) {
          (words[w] == "beeps" ? record.beeps : record.pauses) = Number(words[w + 1]);
        }
        recording.records_.push_back(record);
      }
      return recording;
    }
    while (at < lines.size()) {
      const std::string_view line = next();
      // "<label> beeps B pauses P cursor R,C", the label being "wait N" or "end"
      const std::vector<std::string_view> words = golden_detail::Words(line);
      const std::size_t n = words.size();
      if (n < 7 || words[n - 6] != "beeps" || words[n - 4] != "pauses" ||
          words[n - 2] != "cursor") {
        Malformed("a record heading expected: " + std::string(line));
      }
      Record record{};
      record.label = std::string(line.substr(0, line.find(" beeps ")));
      record.beeps = Number(words[n - 5]);
      record.pauses = Number(words[n - 3]);
      ParseCursor(words[n - 1], record);
      std::array<int, kRows> rows;
      for (int& row : rows) row = recording.RowId(Padded(next()));
      record.screen = recording.ScreenId(rows);
      recording.records_.push_back(std::move(record));
    }
    return recording;
  }

  /// Where `actual` first departs from `expected` (the golden): the record, its header or the
  /// row, with both versions of the screen; empty when the two are the same.
  static std::string FirstDifference(const ScreenRecording& expected,
                                     const ScreenRecording& actual) {
    const std::size_t common = std::min(expected.records_.size(), actual.records_.size());
    for (std::size_t i = 0; i < common; ++i) {
      const Record& want = expected.records_[i];
      const Record& got = actual.records_[i];
      std::string what;
      if (want.label != got.label || want.Header() != got.Header()) {
        what = "expected '" + want.label + " " + want.Header() + "', the run has '" + got.label +
               " " + got.Header() + "'";
      }
      for (int r = 0; r < kRows && what.empty(); ++r) {
        const std::string& want_row = expected.Row(want, r);
        const std::string& got_row = actual.Row(got, r);
        if (want_row != got_row) {
          what = "row " + std::to_string(r + 1) + "\n  golden: |" + want_row + "|\n  run:    |" +
                 got_row + "|";
        }
      }
      if (!what.empty()) {
        return "screen " + std::to_string(i + 1) + " (" + got.label + ") differs: " + what +
               "\ngolden screen:\n" + expected.Screen(want) + "run screen:\n" + actual.Screen(got);
      }
    }
    if (expected.records_.size() != actual.records_.size()) {
      return "the golden has " + std::to_string(expected.records_.size()) + " screens, the run " +
             std::to_string(actual.records_.size());
    }
    return {};
  }

 private:
  struct Record {
    std::string label;
    int beeps = 0;
    int pauses = 0;
    int row = 1;
    int column = 1;
    int screen = 0;

    std::string Header() const {
      return "beeps " + std::to_string(beeps) + " pauses " + std::to_string(pauses) + " cursor " +
             std::to_string(row) + "," + std::to_string(column);
    }
  };

  static void ParseCursor(std::string_view text, Record& record) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) golden_detail::Malformed("a cursor R,C expected");
    record.row = golden_detail::Number(text.substr(0, comma));
    record.column = golden_detail::Number(text.substr(comma + 1));
  }

  static std::string Comment(std::string_view comment) {
    std::string text;
    for (const std::string_view line : golden_detail::Lines(comment)) {
      text += "# " + std::string(line) + "\n";
    }
    return text;
  }

  static std::string Padded(std::string_view row) {
    if (row.size() > static_cast<std::size_t>(platform::Screen::kColumns)) {
      golden_detail::Malformed("a row longer than the screen: " + std::string(row));
    }
    std::string text(row);
    text.resize(platform::Screen::kColumns, ' ');
    return text;
  }

  static std::string RowNumbers(const std::array<int, kRows>& screen) {
    std::string text;
    for (std::size_t i = 0; i < screen.size();) {
      std::size_t same = i + 1, rising = i + 1;
      while (same < screen.size() && screen[same] == screen[i]) ++same;
      while (rising < screen.size() && screen[rising] == screen[i] + static_cast<int>(rising - i)) {
        ++rising;
      }
      if (!text.empty()) text += ' ';
      text += std::to_string(screen[i] + 1);
      if (same - i > 1) {
        text += "*" + std::to_string(same - i);
        i = same;
      } else if (rising - i > 1) {
        text += "-" + std::to_string(screen[rising - 1] + 1);
        i = rising;
      } else {
        ++i;
      }
    }
    return text;
  }

  static std::array<int, kRows> ParseRowNumbers(std::string_view line, int rows) {
    using golden_detail::Malformed;
    using golden_detail::Number;
    std::vector<int> numbers;
    for (const std::string_view word : golden_detail::Words(line)) {
      const std::size_t star = word.find('*'), dash = word.find('-');
      if (star != std::string_view::npos) {
        const int row = Number(word.substr(0, star));
        for (int n = Number(word.substr(star + 1)); n > 0; --n) numbers.push_back(row);
      } else if (dash != std::string_view::npos) {
        for (int row = Number(word.substr(0, dash)); row <= Number(word.substr(dash + 1)); ++row) {
          numbers.push_back(row);
        }
      } else {
        numbers.push_back(Number(word));
      }
    }
    if (numbers.size() != static_cast<std::size_t>(kRows))
      Malformed("a screen of 25 rows expected");
    std::array<int, kRows> screen;
    for (std::size_t i = 0; i < screen.size(); ++i) {
      if (numbers[i] < 1 || numbers[i] > rows) Malformed("no row " + std::to_string(numbers[i]));
      screen[i] = numbers[i] - 1;
    }
    return screen;
  }

  int RowId(const std::string& text) {
    const auto [it, added] = row_ids_.try_emplace(text, static_cast<int>(rows_.size()));
    if (added) rows_.push_back(text);
    return it->second;
  }

  int ScreenId(const std::array<int, kRows>& rows) {
    const auto [it, added] = screen_ids_.try_emplace(rows, static_cast<int>(screens_.size()));
    if (added) screens_.push_back(rows);
    return it->second;
  }

  const std::string& Row(const Record& record, int r) const {
    return rows_[static_cast<std::size_t>(
        screens_[static_cast<std::size_t>(record.screen)][static_cast<std::size_t>(r)])];
  }

  std::string Screen(const Record& record) const {
    std::string text;
    for (int r = 0; r < kRows; ++r) text += Row(record, r) + "|\n";
    return text;
  }

  Layout layout_;
  std::vector<std::string> rows_;
  std::unordered_map<std::string, int> row_ids_;
  std::vector<std::array<int, kRows>> screens_;
  std::map<std::array<int, kRows>, int> screen_ids_;
  std::vector<Record> records_;
};

/// The bytes a run printed, cut into pages after each form feed; each distinct page is held
/// (and written) once, followed by the order the pages were printed in. A page is written as
/// "page N lines L" and its L lines: every line but the last is one printer line with its
/// CR LF removed (a line that ended in a bare LF ends in "\n"); the last line is what follows
/// the last line end, up to and including the form feed. Bytes outside the printable range
/// are written as \e (ESC), \f (form feed), \r, \n or \xNN, and a backslash as "\\".
class PrinterRecording {
 public:
  void Add(std::string_view bytes) {
    std::size_t start = 0;
    for (std::size_t feed; (feed = bytes.find('\f', start)) != std::string_view::npos;
         start = feed + 1) {
      pending_.append(bytes.substr(start, feed + 1 - start));
      Page(pending_);
      pending_.clear();
    }
    pending_.append(bytes.substr(start));
  }

  std::string Text(std::string_view comment) const {
    std::string text;
    for (const std::string_view line : golden_detail::Lines(comment)) {
      text += "# " + std::string(line) + "\n";
    }
    const Pages pages = Finished();
    for (std::size_t i = 0; i < pages.texts.size(); ++i) {
      const std::vector<std::string> lines = EncodedLines(pages.texts[i]);
      text += "page " + std::to_string(i + 1) + " lines " + std::to_string(lines.size()) + "\n";
      for (const std::string& line : lines) text += line + "\n";
    }
    text += "printed";
    for (const int page : pages.order) text += " " + std::to_string(page + 1);
    return text + "\n";
  }

  static PrinterRecording Parse(std::string_view text) {
    using golden_detail::Malformed;
    using golden_detail::Number;
    const std::vector<std::string_view> lines = golden_detail::Body(text);
    std::vector<std::string> pages;
    std::size_t at = 0;
    while (at < lines.size() && lines[at].starts_with("page ")) {
      const std::vector<std::string_view> words = golden_detail::Words(lines[at++]);
      if (words.size() != 4 || words[2] != "lines") Malformed("'page N lines L' expected");
      const int count = Number(words[3]);
      if (count < 1 || at + static_cast<std::size_t>(count) > lines.size()) Malformed("short page");
      std::string page;
      for (int i = 0; i < count; ++i) {
        const std::string line = Decoded(lines[at++]);
        page += line;
        if (i + 1 < count && !line.ends_with('\n')) page += "\r\n";
      }
      pages.push_back(std::move(page));
    }
    if (at + 1 != lines.size() || !lines[at].starts_with("printed"))
      Malformed("'printed' expected");
    PrinterRecording recording;
    for (const std::string_view word : golden_detail::Words(lines[at].substr(7))) {
      const int page = Number(word);
      if (page < 1 || page > static_cast<int>(pages.size()))
        Malformed("no page " + std::string(word));
      recording.Add(pages[static_cast<std::size_t>(page - 1)]);
    }
    return recording;
  }

  /// Where the printout of `actual` first departs from `expected` (the golden): the printer
  /// line, counted from the first, as the golden writes it; empty when the two are the same.
  static std::string FirstDifference(const PrinterRecording& expected,
                                     const PrinterRecording& actual) {
    if (expected.pages_ == actual.pages_ && expected.order_ == actual.order_ &&
        expected.pending_ == actual.pending_) {
      return {};
    }
    const std::string want = expected.Stream(), got = actual.Stream();
    std::size_t at = 0;
    while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
    if (at == want.size() && at == got.size()) return {};
    const std::size_t line_start = at == 0 ? 0 : want.rfind('\n', at - 1) + 1;
    std::size_t line = 1;
    for (std::size_t i = 0; i < line_start; ++i) line += want[i] == '\n';
    const auto line_of = [&](const std::string& stream) {
      if (line_start >= stream.size()) return std::string("(nothing: the printout ends here)");
      const std::size_t end = stream.find('\n', line_start);
      return EncodedLines(stream.substr(
          line_start, end == std::string::npos ? std::string::npos : end + 1 - line_start))[0];
    };
    return "printer line " + std::to_string(line) + " differs (byte " + std::to_string(at + 1) +
           ")\n  golden: " + line_of(want) + "\n  run:    " + line_of(got);
  }

 private:
  struct Pages {
    std::vector<std::string> texts;
    std::vector<int> order;
  };

  void Page(const std::string& page) { Page(page, ids_, pages_, order_); }

  static void Page(const std::string& page, std::unordered_map<std::string, int>& ids,
                   std::vector<std::string>& pages, std::vector<int>& order) {
    const auto [it, added] = ids.try_emplace(page, static_cast<int>(pages.size()));
    if (added) pages.push_back(page);
    order.push_back(it->second);
  }

  // The pages with the bytes after the last form feed as one more page.
  Pages Finished() const {
    Pages pages{pages_, order_};
    if (!pending_.empty()) {
      std::unordered_map<std::string, int> ids = ids_;
      Page(pending_, ids, pages.texts, pages.order);
    }
    return pages;
  }

  std::string Stream() const {
    std::string stream;
    for (const int page : order_) stream += pages_[static_cast<std::size_t>(page)];
    return stream + pending_;
  }

  static std::string Encoded(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '\\') {
        text += "\\\\";
      } else if (byte >= 32 && byte < 127) {
        text += c;
      } else if (c == '\x1b') {
        text += "\\e";
      } else if (c == '\f') {
        text += "\\f";
      } else if (c == '\r') {
        text += "\\r";
      } else if (c == '\n') {
        text += "\\n";
      } else {
        text += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
      }
    }
    return text;
  }

  static std::string Decoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\\') {
        bytes += text[i];
        continue;
      }
      if (++i == text.size()) golden_detail::Malformed("a lone backslash");
      switch (text[i]) {
        case '\\': bytes += '\\'; break;
        case 'e': bytes += '\x1b'; break;
        case 'f': bytes += '\f'; break;
        case 'r': bytes += '\r'; break;
        case 'n': bytes += '\n'; break;
        case 'x':
          if (i + 2 >= text.size()) golden_detail::Malformed("a short \\x escape");
          bytes += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
          i += 2;
          break;
        default: golden_detail::Malformed("unknown escape \\" + std::string(1, text[i]));
      }
    }
    return bytes;
  }

  // A page as the golden writes it: its printer lines without their CR LF (a bare LF kept as
  // "\n"), then what follows the last line end.
  static std::vector<std::string> EncodedLines(std::string_view page) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = page.find('\n', start)) != std::string_view::npos;
         start = end + 1) {
      const bool crlf = end > start && page[end - 1] == '\r';
      lines.push_back(crlf ? Encoded(page.substr(start, end - 1 - start))
                           : Encoded(page.substr(start, end + 1 - start)));
    }
    lines.push_back(Encoded(page.substr(start)));
    return lines;
  }

  std::vector<std::string> pages_;
  std::unordered_map<std::string, int> ids_;
  std::vector<int> order_;
  std::string pending_;
};

/// Compares a run with its golden `name` under tests/goldens/, or records the golden when
/// ICO_RECORD_GOLDENS=1. Returns the first difference, empty when there is none.
template <typename Recording>
std::string CompareWithGolden(const std::string& name, const Recording& actual) {
  const std::string text =
      actual.Text("The " + name +
                  " golden: written by the test from a run when ICO_RECORD_GOLDENS=1,\n"
                  "compared with the run otherwise (see tests/support/golden.h).");
  if (RecordingGoldens()) {
    std::filesystem::create_directories(GoldenPath(name).parent_path());
    std::ofstream(GoldenPath(name), std::ios::binary) << text;
    return {};
  }
  const std::string difference =
      Recording::FirstDifference(Recording::Parse(ReadFile(GoldenPath(name))), actual);
  if (difference.empty()) return {};
  Keep(name, text);
  return difference + "\n(the run is in " + ICO_BUILD_DIR + "/recorded/" + name +
         "; diff it with tests/goldens/" + name +
         ", and re-record with ICO_RECORD_GOLDENS=1 if the change is intended)";
}

/// A test failure naming the first difference from the golden, if there is one.
template <typename Recording>
void ExpectMatchesGolden(const std::string& name, const Recording& actual) {
  if (const std::string difference = CompareWithGolden(name, actual); !difference.empty()) {
    ADD_FAILURE() << difference;
  }
}

}  // namespace ico::support
