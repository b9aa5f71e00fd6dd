#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "registry.h"

namespace ico::bench {

/// Prints, from the CPU seconds per iteration of this run's benchmarks (keyed by name), every
/// computation's plain and program times over all its requests and its slowest single request
/// against the key-press limit, then the headless tour beside the copy of its bytes.
void PrintKeyPressTable(const std::map<std::string, double>& seconds,
                        const std::vector<Computation>& computations, const TourBytes& tour,
                        std::FILE* out);

}  // namespace ico::bench
