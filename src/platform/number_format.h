#pragma once

#include <string>

namespace ico::platform {

/// The number as output writes it: a blank (or "-"), the digits, one trailing blank.
/// Whole values have no decimal point; others show up to 7 significant digits.
std::string FormatNumber(double value);

/// The start column (1-based) of the print zone after `column`.
constexpr int NextZoneStart(int column) { return ((column - 1) / 14 + 1) * 14 + 1; }

inline constexpr int kZoneWidth = 14;

}  // namespace ico::platform
