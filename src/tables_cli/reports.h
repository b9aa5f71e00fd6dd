#pragma once

#include <string>

#include "core/operations.h"
#include "tables_cli/command_line.h"

namespace ico::tables_cli {

/// What a request to run prints in its format, ending with a line end: its subcommand computes
/// what it needs and only the format asked for is written. Throws OperandError.
std::string Report(const core::Operations& ops, const Request& request);

}  // namespace ico::tables_cli
