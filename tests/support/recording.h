#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/scripted_console.h"

namespace ico::support {

// 64-bit FNV-1a: enough to tell two recordings apart, simple, and fed piece by piece.
class RunningDigest {
 public:
  void Add(std::string_view bytes) {
    for (const char c : bytes) {
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 1099511628211ull;
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

inline std::uint64_t Digest(std::string_view bytes) {
  RunningDigest digest;
  digest.Add(bytes);
  return digest.value();
}

inline std::string Hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

/// Writes `bytes` to the build folder's recorded/ folder, for a diff with an earlier run.
inline void Keep(const std::string& name, const std::string& bytes) {
  const std::filesystem::path dir = std::filesystem::path(ICO_BUILD_DIR) / "recorded";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

// The screen at one key wait, with the beeps and pauses so far and the cursor.
inline std::string WaitRecord(const platform::ScriptedConsole& console,
                              const platform::Screen& screen, int wait) {
  std::string record = "wait " + std::to_string(wait) + " beeps " +
                       std::to_string(console.beeps()) + " pauses " +
                       std::to_string(console.pauses()) + " cursor " +
                       std::to_string(screen.Row()) + "," + std::to_string(screen.Column()) + "\n";
  for (int row = 1; row <= platform::Screen::kRows; ++row) record += screen.RowText(row) + "|\n";
  return record;
}

}  // namespace ico::support
