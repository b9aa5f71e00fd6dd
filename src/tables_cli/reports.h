#pragma once

#include <stdexcept>
#include <string>

#include "core/operations.h"
#include "tables_cli/command_line.h"

namespace ico::tables_cli {

/// An operand that names nothing the group has; the message is the one line reported.
class OperandError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

/// What a request prints in its format, ending with a line end. Throws OperandError.
std::string Report(const core::Operations& ops, const Request& request);

}  // namespace ico::tables_cli
