#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ico::text {

/// `text` made safe for a one-line report: every byte that is not printable ASCII is shown
/// as \xNN, so a file name or item holding control bytes cannot reach the terminal raw.
std::string Escaped(std::string_view text);

/// How much of an item typed in a report echoes: enough to recognise it, never a pasted file.
inline constexpr std::size_t kEchoedBytes = 64;

/// `text` escaped for a report as Escaped does, cut after kEchoedBytes bytes with "...".
std::string EscapedEcho(std::string_view text);

}  // namespace ico::text
