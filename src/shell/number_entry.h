#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/context.h"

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
/// and returns it as typed.
std::string ReadTypedLine(Context& ctx);

/// ParseTypedNumber of the line ReadTypedLine reads.
float ReadTypedNumber(Context& ctx);

/// The whole number 1..n equal to `value` as a single-precision number, if any.
std::optional<int> MatchWholeNumber(float value, int n);

/// Number entry until one of 1..n is typed; anything else beeps and asks again with "? " on
/// the next row, the screen left as it is.
int ReadNumberInRange(Context& ctx, int n);

}  // namespace ico::shell
