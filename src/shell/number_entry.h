#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/context.h"
#include "shell/refused_keys.h"

namespace ico::shell {

/// What the number entry writes before the typed line.
inline constexpr std::string_view kEntryPrompt = "? ";

/// The longest line the number entry takes; further characters beep.
inline constexpr std::size_t kTypedLineCapacity = 255;

/// The number that the leading characters of `line` spell: blanks, tabs and line feeds
/// skipped, an optional sign, digits with an optional decimal point, an optional exponent
/// (E or D, either case, optional sign). nullopt when the line does not begin with a number.
std::optional<float> TypedNumber(std::string_view line);

/// TypedNumber, with 0 for a line that does not begin with a number.
float ParseTypedNumber(std::string_view line);

/// Writes kEntryPrompt, reads a line with echo (Backspace edits, RETURN ends the line and the row)
/// and returns it as typed. A key the line cannot take is refused through `keys`.
std::string ReadTypedLine(Context& ctx, RefusedKeys& keys);

/// The whole number 1..n equal to `value` as a single-precision number, if any.
std::optional<int> MatchWholeNumber(float value, int n);

/// Number entry until `takes` accepts the TypedNumber of a line, which it returns; any other
/// line is refused and asked for again with "? " on the next row, the screen left as it is.
/// Refused lines beep as refused keys do: once for a burst of them (a paste).
std::optional<float> ReadNumberUntil(Context& ctx,
                                     const std::function<bool(std::optional<float>)>& takes);

/// Number entry until one of 1..n is typed.
int ReadNumberInRange(Context& ctx, int n);

}  // namespace ico::shell
