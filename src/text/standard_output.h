#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ico::text {

/// Writes `bytes` to standard output and flushes it. Returns the system's reason when any of it
/// could not be written (a full disk, a closed standard output), nothing when all of it went out.
std::optional<std::string> WriteStandardOutput(std::string_view bytes);

}  // namespace ico::text
