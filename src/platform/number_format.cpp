#include "platform/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ico::platform {
namespace {

// Single-precision working values carry 7 significant digits, so that is all a number shows.
constexpr int kSignificantDigits = 7;

// The digits of a non-whole magnitude: fixed-point when it fits in 7 digits, else d.ddddddE+xx.
std::string FormatFraction(double magnitude) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
  const std::string text(buffer);
  const std::size_t e = text.find('e');
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  const int exponent = std::atoi(text.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());

  if (exponent >= 0 && exponent < kSignificantDigits) {
    // Rounding may have made it whole (0.99999999 -> 1): then no decimal point either.
    if (count <= exponent + 1) {
      return digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    }
    const auto point = static_cast<std::size_t>(exponent + 1);
    return digits.substr(0, point) + "." + digits.substr(point);
  }
  if (exponent < 0 && (-exponent - 1) + count <= kSignificantDigits) {
    // No leading 0 before the point: ".5", ".05".
    return "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  std::string mantissa = digits.substr(0, 1);
  if (count > 1) mantissa += "." + digits.substr(1);
  char exponent_text[16];
  std::snprintf(exponent_text, sizeof exponent_text, "E%c%02d", exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return mantissa + exponent_text;
}

}  // namespace

std::string FormatNumber(double value) {
  const std::string sign = value < 0 ? "-" : " ";
  const double magnitude = std::fabs(value);
  std::string digits;
  if (!std::isfinite(value)) {
    digits = std::isnan(value) ? "NaN" : "Inf";
  } else if (magnitude == std::floor(magnitude)) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    digits = buffer;
  } else {
    digits = FormatFraction(magnitude);
  }
  // Minus zero is still zero and shows a blank sign.
  return (digits == "0" ? " " : sign) + digits + " ";
}

}  // namespace ico::platform
