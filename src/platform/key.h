#pragma once

#include <cstdint>

namespace ico::platform {

/// One key press: an ordinary character, or a function/cursor key that matches no menu key.
struct Key {
  enum class Kind : std::uint8_t { kCharacter, kSpecial };

  Kind kind = Kind::kCharacter;
  char character = 0;  // meaningful for kCharacter only

  static constexpr Key Char(char c) { return Key{Kind::kCharacter, c}; }
  static constexpr Key Special() { return Key{Kind::kSpecial, 0}; }

  constexpr bool Is(char c) const { return kind == Kind::kCharacter && character == c; }
  constexpr bool IsSpecial() const { return kind == Kind::kSpecial; }
  friend constexpr bool operator==(const Key&, const Key&) = default;
};

inline constexpr char kReturn = '\r';
inline constexpr char kBackspace = '\b';
inline constexpr char kEscape = 27;

}  // namespace ico::platform
