#include "tables/mtable_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "tables/startup_error.h"

namespace ico::tables {
namespace {

constexpr int kNumbersNeeded = kOrderI * kOrderI;
// No number in the file needs more characters than this; a longer item is refused without
// reading the rest of it, so a file without separators is never read to its end.
constexpr std::size_t kMaxItemLength = 64;

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The item as it stands in the file, made safe for a one-line message.
std::string Printable(std::string_view text) {
  std::string shown;
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7f) {
      shown += ch;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

// A decimal number: optional sign, digits with an optional point, optional exponent (E, or D
// for double precision). Returns nothing when the text is not one.
std::optional<double> ParseDecimal(std::string_view text) {
  std::string plain(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) negative = plain[i++] == '-';
  const std::size_t mantissa_start = i;
  int digits = 0;
  while (i < plain.size() && std::isdigit(static_cast<unsigned char>(plain[i]))) ++i, ++digits;
  if (i < plain.size() && plain[i] == '.') {
    ++i;
    while (i < plain.size() && std::isdigit(static_cast<unsigned char>(plain[i]))) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < plain.size() && std::string_view("EeDd").find(plain[i]) != std::string_view::npos) {
    plain[i++] = 'e';
    if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) ++i;
    int exponent_digits = 0;
    while (i < plain.size() && std::isdigit(static_cast<unsigned char>(plain[i]))) {
      ++i, ++exponent_digits;
    }
    if (exponent_digits == 0) return std::nullopt;
  }
  if (i != plain.size()) return std::nullopt;
  double value = 0;
  const char* first = plain.data() + mantissa_start;
  const auto [end, error] = std::from_chars(first, plain.data() + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    value = HUGE_VAL;  // overflow or underflow: outside 1-60 either way
  } else if (error != std::errc() || end != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

// Nearest integer with halves going to the even neighbour (banker's rounding), so 1.5 and
// 2.5 both give 2. Independent of the floating-point rounding mode.
double RoundHalfEven(double x) {
  const double below = std::floor(x);
  const double fraction = x - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// Characters in blocks from the stream's buffer: the stream's own peek and get build a sentry
// for every character, and even the buffer's own calls reload its pointers from memory for
// every character, which cost more than all the rest of the loading. A block never goes past
// what the buffer already holds, and what was not used is put back when the source ends, so
// the stream stands right after the last character that was looked at.
class CharSource {
 public:
  static constexpr int kEnd = std::char_traits<char>::eof();

  explicit CharSource(std::streambuf& in) : in_(in) {}
  CharSource(const CharSource&) = delete;
  CharSource& operator=(const CharSource&) = delete;
  ~CharSource() {
    while (end_ > next_) in_.sputbackc(*--end_);
  }

  int Peek() {
    if (next_ == end_ && !Refill()) return kEnd;
    return static_cast<unsigned char>(*next_);
  }
  void Bump() { ++next_; }

 private:
  bool Refill() {
    next_ = end_ = block_.data();
    if (in_.sgetc() == kEnd) return false;  // fills the buffer when it is empty
    const std::streamsize held = in_.in_avail();
    const std::streamsize wanted =
        std::clamp<std::streamsize>(held, 1, static_cast<std::streamsize>(block_.size()));
    const std::streamsize got = in_.sgetn(block_.data(), wanted);
    end_ += got > 0 ? got : 0;
    return got > 0;
  }

  std::streambuf& in_;
  std::array<char, 4096> block_;
  char* next_ = nullptr;
  char* end_ = nullptr;
};

class ItemScanner {
 public:
  ItemScanner(std::istream& in, std::string_view file_name)
      : in_(*in.rdbuf()), file_name_(file_name) {}

  Element Next(int item) {
    SkipSeparator();
    if (in_.Peek() == CharSource::kEnd) {
      throw StartupError(std::string(file_name_) + " ends after " + std::to_string(item - 1) +
                         " numbers; " + std::to_string(kNumbersNeeded) + " are needed");
    }
    // Nearly every item is one or two digits right before its separator; it needs neither
    // the item text nor the general parse. Anything else goes on to both with what was read.
    std::size_t size = 0;
    int plain = 0;
    for (int c = in_.Peek(); size < 2 && c != CharSource::kEnd && IsDigit(static_cast<char>(c));
         c = in_.Peek()) {
      text_[size++] = static_cast<char>(c);
      plain = plain * 10 + (c - '0');
      in_.Bump();
    }
    if (size > 0) {
      const int after = in_.Peek();
      if ((after == CharSource::kEnd || after == ',' || IsLineEnd(after)) && plain >= 1 &&
          plain <= kOrderI) {
        return static_cast<Element>(plain);
      }
    }
    const std::string_view text = ReadItemText(size);
    const std::optional<double> value = ParseDecimal(text);
    if (!value) {
      throw StartupError(std::string(file_name_) + " item " + std::to_string(item) +
                         " is not a number: '" + Printable(text) + "'");
    }
    const double rounded = RoundHalfEven(*value);
    if (!(rounded >= 1 && rounded <= kOrderI)) {
      std::string found = Printable(text);
      if (std::abs(rounded) < 1e9 && std::to_string(static_cast<long>(rounded)) != text) {
        found += " (rounds to " + std::to_string(static_cast<long>(rounded)) + ")";
      }
      throw StartupError(std::string(file_name_) + " item " + std::to_string(item) + " is " +
                         found + ", outside 1-" + std::to_string(kOrderI));
    }
    return static_cast<Element>(rounded);
  }

 private:
  // Between two numbers stand line ends and blanks and at most one comma; a second comma
  // opens an empty item, which is refused as not a number.
  void SkipSeparator() {
    if (!first_item_) {
      bool comma_seen = false;
      for (int c = in_.Peek(); c != CharSource::kEnd; c = in_.Peek()) {
        if (c == ',' && !comma_seen) {
          comma_seen = true;
        } else if (!IsBlank(c) && !IsLineEnd(c)) {
          break;
        }
        in_.Bump();
      }
    } else {
      while (IsBlank(in_.Peek()) || IsLineEnd(in_.Peek())) in_.Bump();
    }
    first_item_ = false;
  }

  // The item runs to the next comma or line end (not taken); trailing blanks are dropped. It
  // is kept in a buffer of the scanner's own, valid until the next item is read; its first
  // `size` characters are there already.
  std::string_view ReadItemText(std::size_t size) {
    for (int c = in_.Peek(); c != CharSource::kEnd && c != ',' && !IsLineEnd(c);
         c = in_.Peek()) {
      if (size == kMaxItemLength) {
        for (const char dot : std::string_view("...")) text_[size++] = dot;
        break;
      }
      text_[size++] = static_cast<char>(c);
      in_.Bump();
    }
    while (size > 0 && IsBlank(text_[size - 1])) --size;
    return {text_.data(), size};
  }

  CharSource in_;
  std::string_view file_name_;
  std::array<char, kMaxItemLength + 3> text_{};
  bool first_item_ = true;
};

}  // namespace

RotationTable ReadMultiplicationTable(std::istream& in, std::string_view file_name) {
  RotationTable table{};
  ItemScanner scanner(in, file_name);
  int item = 0;
  for (auto& row : table) {
    for (Element& entry : row) entry = scanner.Next(++item);
  }
  return table;
}

}  // namespace ico::tables
