// Any text as an exact value: reading it ends in a value or in one of the refusals the reader
// names (a text it cannot read, one nested too deep, a value too large for exact 64-bit
// arithmetic), never in a crash, a wrapped number or another error; and a value read is read
// back, unchanged, from the text the tables write for it.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/quadratic_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using ico::core::ExactOverflow;
  using ico::core::QuadraticNumber;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  QuadraticNumber value;
  try {
    value = ico::core::ParseQuadraticNumber(text);
  } catch (const std::invalid_argument&) {  // NestedTooDeep among them
    return 0;
  } catch (const ExactOverflow&) {
    return 0;
  }
  std::string written;
  try {
    written = ico::core::ExactText(value);
  } catch (const ExactOverflow&) {
    return 0;  // its two parts fit, but not over one denominator
  }
  if (ico::core::ParseQuadraticNumber(written) != value) __builtin_trap();
  return 0;
}
