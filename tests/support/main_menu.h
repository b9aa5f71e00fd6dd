#pragma once

#include <string_view>

namespace ico::support {

/// The prompt at the end of the main menu's last row: where it shows, the main menu is up.
inline constexpr std::string_view kMainMenuPrompt = "choose option 0 - 9";

}  // namespace ico::support
