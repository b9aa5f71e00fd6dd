#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/key.h"
#include "platform/output.h"
#include "platform/screen.h"
#include "shell/context.h"

namespace ico::shell {

/// Where a result goes.
enum class Device { kScreen, kPrinter };

/// How a listing was left: on to what follows it, or straight to the main menu.
enum class ListingEnd { kGoOn, kMainMenu };

/// Waits for any key (function and cursor keys count) and returns it.
platform::Key WaitAnyKey(Context& ctx);

/// True for "M" and "m".
constexpr bool IsMainMenuKey(const platform::Key& key) { return key.Is('M') || key.Is('m'); }

/// The place in a listing where the screen may page: a screen listing pages there (its paged
/// screen's EndOfItem), a printed one passes it by, since the paper runs on.
using Pager = std::function<void()>;

/// The key poll between printed blocks: takes a waiting key, if any.
std::optional<platform::Key> PollKey(Context& ctx);

/// Each element's symbol in `names`, then `separator`, as two items: the fit test never
/// splits a symbol, and a symbol ending in the last column pushes its separator on.
void WriteSymbols(platform::Output& out, const Names& names,
                  std::span<const tables::Element> elements, std::string_view separator);

}  // namespace ico::shell
