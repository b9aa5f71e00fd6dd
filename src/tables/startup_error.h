#pragma once

#include <stdexcept>

namespace ico::tables {

/// A fatal error while the tables are built (the data file missing, short or bad).
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ico::tables
