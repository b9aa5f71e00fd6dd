/*
 * Turns raw bytes into printable ASCII, one byte at a time.
 */
#include "text/escaped.h"

#include <cstdio>

namespace ico::text {

std::string Escaped(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    // Without the cast, a signed char of 0xE9 would print as \xFFFFFFE9, truncated.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      shown += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

std::string EscapedEcho(std::string_view text) {
  if (text.size() <= kEchoedBytes) return Escaped(text);
  // Cutting before escaping keeps each \xNN whole; 64 control bytes still give 256 characters.
  return Escaped(text.substr(0, kEchoedBytes)) + "...";
}

}  // namespace ico::text
