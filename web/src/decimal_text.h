#pragma once

#include <cstdio>
#include <string>

namespace ico::web {

/// `value` as decimal text with nine decimals: coordinates and matrix entries travel to the page
/// so, since the JSON writer holds integers only, and nine digits are far finer than the page
/// needs.
inline std::string DecimalText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9f", value);
  return text;
}

}  // namespace ico::web
