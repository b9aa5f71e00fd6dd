#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "print/page.h"

namespace ico::print {

/// What became of a stream: the pages that came out and what was not understood.
struct StreamReport {
  std::size_t pages = 0;
  long skipped_codes = 0;
  bool truncated = false;
};

/// Reads `input` to its end in pieces and hands every page to each sink in turn; throws
/// std::runtime_error when reading fails.
StreamReport RenderStream(std::FILE* input, const std::vector<PageSink*>& sinks);

}  // namespace ico::print
