#pragma once

#include <string>

namespace ico::features::cosets {

inline constexpr int kScreenRuleLength = 72;
inline constexpr int kPrinterRuleLength = 127;
inline constexpr int kScreenDots = 36;
inline constexpr int kPrinterDots = 64;

/// A line of hyphens.
inline std::string HyphenRule(int length) {
  return std::string(static_cast<std::size_t>(length), '-');
}

/// `dots` dots separated by single blanks.
inline std::string DottedRule(int dots) {
  std::string rule;
  for (int i = 0; i < dots; ++i) rule += i == 0 ? "." : " .";
  return rule;
}

}  // namespace ico::features::cosets
