#include "tables/decimal.h"

#include <cmath>
#include <string>
#include <version>  // defines __cpp_lib_to_chars where floating from_chars exists

#if defined(__cpp_lib_to_chars)
#include <charconv>
#else
#include <locale>
#include <sstream>
#endif

namespace ico::tables {

double DecimalValue(std::string_view number) {
  std::string text(number);
  for (char& c : text) {
    if (c == 'E' || c == 'D' || c == 'd') c = 'e';
  }
  // Out of range only through the exponent: a negative one made it too small.
  const double out_of_range = text.find("e-") == std::string::npos ? HUGE_VAL : 0.0;
  double value = 0.0;
#if defined(__cpp_lib_to_chars)
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return out_of_range;
  if (error != std::errc() || end != text.data() + text.size()) return 0.0;
#else
  // Standard libraries without floating-point from_chars parse through a stream in the
  // classic locale, which rounds as correctly and never reads a comma as a decimal point.
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> value;
  if (in.fail()) return out_of_range;
#endif
  return value;
}

}  // namespace ico::tables
