#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ico::bench {

// Benchmark names are "<computation>/<variant>"; the table pairs the variants by that prefix.
inline constexpr const char* kPlain = "plain";
inline constexpr const char* kProgram = "program";
inline constexpr const char* kSlowest = "slowest request";
inline constexpr const char* kByteCopy = "copy bytes";

/// A computation as a student meets it: a number of requests (one per subgroup entry, say),
/// each answered at one key press, and the slowest of them.
struct Computation {
  std::string name;
  int requests = 0;
  int slowest = 0;  // the 1-based request that took longest in a first timing pass
};

/// Registers, for every computation, the plain reference and the program over all its
/// requests, and the program's slowest single request; returns what it registered.
std::vector<Computation> RegisterComputations();

/// What the tour produced, measured by one run before the benchmarks start.
struct TourBytes {
  std::size_t screen_characters = 0;
  std::size_t printer_bytes = 0;
};

/// Registers the headless tour and the copy of as many bytes as it produced; returns them.
TourBytes RegisterTour();

}  // namespace ico::bench
