/*
 * Picks the column width for text output from the environment, the window or a default of 80.
 */
#include "tables_cli/text_width.h"

#include <string_view>

namespace ico::tables_cli {

std::size_t TextWidth(bool terminal, const char* columns_variable,
                      std::optional<std::size_t> window_columns) {
  constexpr std::size_t kDefault = 80;
  if (!terminal) return kDefault;
  const std::string_view columns = columns_variable == nullptr ? "" : columns_variable;
  // "0", "-5" and "12345" are all passed over for the window's width; four digits keep the value
  // within 9999.
  if (!columns.empty() && columns.size() <= 4 &&
      columns.find_first_not_of("0123456789") == std::string_view::npos) {
    std::size_t value = 0;
    for (const char digit : columns) value = value * 10 + static_cast<std::size_t>(digit - '0');
    if (value > 0) return value;
  }
  return window_columns.value_or(0) > 0 ? *window_columns : kDefault;
}

}  // namespace ico::tables_cli
