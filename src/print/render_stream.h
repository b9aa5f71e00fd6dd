#pragma once

#include <cstdio>
#include <stdexcept>

#include "print/paper/page.h"

namespace ico::print {

/// What a rendering found besides the pages.
struct StreamReport {
  std::size_t pages = 0;
  long skipped_codes = 0;
  bool truncated = false;
};

class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads `input` from where it stands to its end in pieces and hands every page to the sink;
/// throws ReadError with the system's reason when reading fails.
StreamReport RenderStream(std::FILE* input, PageSink& sink);

}  // namespace ico::print
