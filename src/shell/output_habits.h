#pragma once

#include <optional>
#include <string_view>

#include "platform/key.h"
#include "shell/context.h"

namespace ico::shell {

/// Waits for any key (function and cursor keys count) and returns it.
platform::Key WaitAnyKey(Context& ctx);

/// True for "M" and "m".
constexpr bool IsMainMenuKey(const platform::Key& key) { return key.Is('M') || key.Is('m'); }

/// The paging settings of one screen listing.
struct PageSettings {
  int row_limit = 21;
  bool line_end_first = false;
  std::string_view prompt = "press any key to continue";
  /// Empty lines written at the top of each new page.
  int empty_lines_after_clear = 0;
};

/// After a list item: when the cursor row has reached the limit, writes the prompt, waits for a
/// key and clears the screen. Returns true when it paged.
bool PagePrompt(Context& ctx, const PageSettings& settings);

/// The key poll between printed blocks: takes a waiting key, if any.
std::optional<platform::Key> PollKey(Context& ctx);

}  // namespace ico::shell
