#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace ico::tables {

/// A fatal error while the tables are built (the data file missing, short or bad).
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// `text` made safe for a one-line report: every byte that is not printable ASCII is shown
/// as \xNN, so a file name or item holding control bytes cannot reach the terminal raw.
std::string Escaped(std::string_view text);

}  // namespace ico::tables
