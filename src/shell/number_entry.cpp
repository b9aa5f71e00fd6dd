#include "shell/number_entry.h"

#include <cmath>
#include <string>

#include "tables/decimal.h"

namespace ico::shell {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of `text` that spells a decimal number: digits with an optional point,
// then an exponent only when at least one digit follows its letter and sign.
std::string NumberPrefix(std::string_view text) {
  std::size_t i = 0;
  bool digits = false;
  while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
  }
  if (!digits) return {};
  std::string number(text.substr(0, i));
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponent_digits = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j > exponent_digits) number += "e" + std::string(text.substr(i + 1, j - i - 1));
  }
  return number;
}

}  // namespace

std::optional<float> TypedNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\n')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  const std::string number = NumberPrefix(line.substr(i));
  if (number.empty()) return std::nullopt;
  // The value ignores the locale: a decimal point is a point whatever the terminal says.
  const float single = static_cast<float>(tables::DecimalValue(number));
  return negative ? -single : single;
}

float ParseTypedNumber(std::string_view line) { return TypedNumber(line).value_or(0.0f); }

// The characters typed are not taken one by one: the line is taken or refused at its RETURN, so
// a paste of wrong lines stays one burst.
std::string ReadTypedLine(Context& ctx, RefusedKeys& keys) {
  platform::Screen& screen = ctx.screen();
  screen.Text(kEntryPrompt);
  std::string line;
  for (;;) {
    const platform::Key key = keys.Next();
    if (key.Is(platform::kReturn)) break;
    if (key.Is(platform::kBackspace)) {
      if (!line.empty()) {
        line.pop_back();
        screen.EraseBack();
      }
      continue;
    }
    const auto code = static_cast<unsigned char>(key.character);
    const bool printable = !key.IsSpecial() && ((code >= 32 && code < 127) || code == '\t');
    // Beep rather than take what cannot be shown or does not fit: the line stays as typed.
    if (!printable || line.size() >= kTypedLineCapacity) {
      keys.Refuse();
      continue;
    }
    line.push_back(key.character);
    const char shown = key.character == '\t' ? ' ' : key.character;
    screen.Text(std::string_view(&shown, 1));
  }
  screen.LineEnd();
  return line;
}

std::optional<int> MatchWholeNumber(float value, int n) {
  // Equal to one of 1..n as a single-precision number: whole and in range. NaN fails both.
  if (!(value >= 1.0f && value <= static_cast<float>(n))) return std::nullopt;
  if (std::floor(value) != value) return std::nullopt;
  return static_cast<int>(value);
}

std::optional<float> ReadNumberUntil(Context& ctx,
                                     const std::function<bool(std::optional<float>)>& takes) {
  RefusedKeys keys(ctx.console);
  for (;;) {
    const std::optional<float> typed = TypedNumber(ReadTypedLine(ctx, keys));
    if (takes(typed)) return typed;
    keys.RefuseAnswer();
  }
}

int ReadNumberInRange(Context& ctx, int n) {
  const auto in_range = [n](std::optional<float> typed) {
    return MatchWholeNumber(typed.value_or(0.0f), n).has_value();
  };
  return *MatchWholeNumber(ReadNumberUntil(ctx, in_range).value_or(0.0f), n);
}

}  // namespace ico::shell
