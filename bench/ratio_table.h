#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "registry.h"

namespace ico::bench {

/// Prints, from the CPU seconds per iteration of this run's benchmarks (keyed by name), the
/// ratios program / floor and plain / program of every computation against their targets, and
/// the headless tour beside the copy of its bytes.
void PrintRatioTable(const std::map<std::string, double>& seconds, const TourBytes& tour,
                     std::FILE* out);

}  // namespace ico::bench
