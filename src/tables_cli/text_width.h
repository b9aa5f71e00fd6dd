#pragma once

#include <cstddef>
#include <optional>

namespace ico::tables_cli {

/// The columns text output fits: on a terminal, COLUMNS when it holds a whole number from 1
/// to 9999, else the terminal's own width when known (`window_columns`); 80 for anything that
/// is not a terminal, a file or a pipe, whatever COLUMNS says.
std::size_t TextWidth(bool terminal, const char* columns_variable,
                      std::optional<std::size_t> window_columns);

}  // namespace ico::tables_cli
