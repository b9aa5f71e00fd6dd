#pragma once

#include <cstddef>

namespace ico::bench {

// Benchmark names are "<computation>/<variant>"; the ratio table pairs the variants of one
// computation by that prefix.
inline constexpr const char* kPlain = "plain";
inline constexpr const char* kProgram = "program";
inline constexpr const char* kFloor = "floor";
inline constexpr const char* kByteCopy = "copy bytes";

/// Registers the plain, program and floor benchmarks of every computation.
void RegisterComputations();

/// What the tour produced, measured by one run before the benchmarks start.
struct TourBytes {
  std::size_t screen_characters = 0;
  std::size_t printer_bytes = 0;
};

/// Registers the headless tour and the copy of as many bytes as it produced; returns them.
TourBytes RegisterTour();

}  // namespace ico::bench
