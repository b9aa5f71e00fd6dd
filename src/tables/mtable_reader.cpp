#include "tables/mtable_reader.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "tables/decimal.h"
#include "tables/startup_error.h"
#include "text/escaped.h"

namespace ico::tables {
namespace {

constexpr int kNumbersNeeded = kOrderI * kOrderI;
// No number in the file needs more characters than this; a longer item is refused without
// reading the rest of it, so a file without separators is never read to its end.
constexpr std::size_t kMaxItemLength = 64;
// Ctrl-Z ends a DOS text file wherever it stands.
constexpr int kDosEndOfFile = 26;

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number: optional sign, digits with an optional point, optional exponent (E, or D
// for double precision). Returns nothing when the text is not one.
std::optional<double> ParseDecimal(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t mantissa_start = i;
  int digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && std::string_view("EeDd").find(text[i]) != std::string_view::npos) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int exponent_digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  const double value = DecimalValue(text.substr(mantissa_start));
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

// The items of the file one by one: numbers separated by commas and line ends.
class ItemScanner {
 public:
  ItemScanner(std::istream& in, std::string_view file_name)
      : in_(*in.rdbuf()), file_name_(file_name) {}

  Element Next(int item) {
    SkipSeparator();
    if (Peek() == kEnd) {
      throw StartupError(std::string(file_name_) + " ends after " + std::to_string(item - 1) +
                         " numbers; " + std::to_string(kNumbersNeeded) + " are needed");
    }
    const std::string text = ReadItemText();
    const std::optional<double> value = ParseDecimal(text);
    if (!value) {
      throw StartupError(std::string(file_name_) + " item " + std::to_string(item) +
                         " is not a number: '" + text::Escaped(text) + "'");
    }
    const double rounded = RoundHalfEven(*value);
    if (!(rounded >= 1 && rounded <= kOrderI)) {
      std::string found = text::Escaped(text);
      if (std::abs(rounded) < 1e9 && std::to_string(static_cast<long>(rounded)) != text) {
        found += " (rounds to " + std::to_string(static_cast<long>(rounded)) + ")";
      }
      throw StartupError(std::string(file_name_) + " item " + std::to_string(item) + " is " +
                         found + ", outside 1-" + std::to_string(kOrderI));
    }
    return static_cast<Element>(rounded);
  }

 private:
  static constexpr int kEnd = std::char_traits<char>::eof();

  int Peek() {
    const int c = in_.sgetc();
    return c == kDosEndOfFile ? kEnd : c;
  }
  void Bump() { in_.sbumpc(); }

  // Between two numbers stand line ends and blanks and at most one comma; a second comma
  // opens an empty item, which is refused as not a number.
  void SkipSeparator() {
    bool comma_seen = first_item_;  // no comma before the first number
    first_item_ = false;
    for (int c = Peek(); c != kEnd; c = Peek()) {
      if (c == ',' && !comma_seen) {
        comma_seen = true;
      } else if (!IsBlank(c) && !IsLineEnd(c)) {
        break;
      }
      Bump();
    }
  }

  // The item runs to the next comma or line end (not taken); trailing blanks are dropped.
  std::string ReadItemText() {
    std::string text;
    for (int c = Peek(); c != kEnd && c != ',' && !IsLineEnd(c); c = Peek()) {
      if (text.size() == kMaxItemLength) {
        text += "...";
        break;
      }
      text += static_cast<char>(c);
      Bump();
    }
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
    return text;
  }

  std::streambuf& in_;
  std::string_view file_name_;
  bool first_item_ = true;
};

}  // namespace

RotationTable ReadMultiplicationTable(std::istream& in, std::string_view file_name,
                                      const LoadingTurn& turn) {
  RotationTable table{};
  ItemScanner scanner(in, file_name);
  int item = 0;
  for (auto& row : table) {
    for (Element& entry : row) entry = scanner.Next(++item);
    turn();
  }
  return table;
}

}  // namespace ico::tables
