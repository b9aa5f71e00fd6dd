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

/// True when `write`, made on a copy of the screen, would scroll off the top a row that the
/// student has not yet had in front of them at a key wait.
bool WouldScrollUnreadRows(const platform::Screen& screen,
                           const std::function<void(platform::Screen&)>& write);

/// A page break where a listing cannot go on without losing a row: ends the line if the cursor
/// stands inside one, writes the prompt and ends the line, waits for a key and clears the
/// screen (then the settings' empty lines).
void PageBreak(Context& ctx, const PageSettings& settings);

/// The screen as a listing writes it, with a PageBreak slipped in before any item after which
/// the page prompt could no longer be written without scrolling an unread row away. Listings
/// whose rows all stay on the screen come out exactly as written.
class ScrollGuard : public platform::Output {
 public:
  ScrollGuard(Context& ctx, PageSettings settings) : ctx_(ctx), settings_(settings) {}

  void Text(std::string_view text) override;
  void Number(double value) override;
  void Zone() override;
  void LineEnd() override;

 private:
  void Guarded(const std::function<void(platform::Output&)>& item);

  Context& ctx_;
  PageSettings settings_;
};

/// The place in a listing where the screen may page: a screen listing pages there (its
/// PagePrompt or page test), a printed one passes it by, since the paper runs on.
using Pager = std::function<void()>;

/// The key poll between printed blocks: takes a waiting key, if any.
std::optional<platform::Key> PollKey(Context& ctx);

/// Each element's symbol in `names`, then `separator`, as two items: the fit test never
/// splits a symbol, and a symbol ending in the last column pushes its separator on.
void WriteSymbols(platform::Output& out, const Names& names,
                  std::span<const tables::Element> elements, std::string_view separator);

}  // namespace ico::shell
