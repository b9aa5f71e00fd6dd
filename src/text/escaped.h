#pragma once

#include <string>
#include <string_view>

namespace ico::text {

/// `text` made safe for a one-line report: every byte that is not printable ASCII is shown
/// as \xNN, so a file name or item holding control bytes cannot reach the terminal raw.
std::string Escaped(std::string_view text);

}  // namespace ico::text
