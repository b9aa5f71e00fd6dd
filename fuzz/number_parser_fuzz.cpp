// Any typed line: the parser never fails, and a number is accepted only as one of 1..n.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/number_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const float value = ico::shell::ParseTypedNumber(line);
  if (std::isnan(value)) __builtin_trap();

  // The number is what the leading characters spell: a character that cannot continue any
  // number, added at the end, changes nothing.
  if (ico::shell::ParseTypedNumber(line + "x") != value) __builtin_trap();

  for (const int n : {1, 2, 58, 60, 120, 163}) {
    const auto chosen = ico::shell::MatchWholeNumber(value, n);
    const bool whole_in_range =
        value >= 1.0f && value <= static_cast<float>(n) && std::floor(value) == value;
    if (chosen.has_value() != whole_in_range) __builtin_trap();
    if (chosen && (*chosen < 1 || *chosen > n || static_cast<float>(*chosen) != value)) {
      __builtin_trap();
    }
  }
  return 0;
}
