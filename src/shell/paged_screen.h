#pragma once

#include <functional>
#include <string_view>

#include "platform/output.h"
#include "platform/screen.h"
#include "shell/context.h"
#include "shell/output_habits.h"

namespace ico::shell {

/// The paging settings of one screen listing.
struct PageSettings {
  /// The cursor row from which the listing pages after an item.
  int row_limit = 21;
  /// At the row limit the prompt starts a line of its own instead of following the last item.
  bool line_end_first = false;
  std::string_view prompt = "press any key to continue";
  /// Empty lines written at the top of each new page.
  int empty_lines_after_clear = 0;
};

/// The screen as a listing writes it, paged by the listing's two rules:
/// - the row limit: after each list item (EndOfItem), once the cursor row has reached the
///   limit, the prompt, a key wait and a fresh page;
/// - no unread row lost: an item after which the prompt could no longer be written without
///   scrolling off the top a row the student has not had in front of them at a key wait ends
///   the page before it, and the closing lines (Close) get their room the same way.
/// A listing whose rows all stay on the screen comes out exactly as written.
class PagedScreen : public platform::Output {
 public:
  PagedScreen(Context& ctx, PageSettings settings) : ctx_(ctx), settings_(settings) {}

  void Text(std::string_view text) override;
  void Number(double value) override;
  void Zone() override;
  void LineEnd() override;

  /// The row-limit rule, after a list item. True when it paged.
  bool EndOfItem();
  /// The key wait of the listing's end.
  platform::Key WaitKey() { return WaitAnyKey(ctx_); }

  /// Where the cursor stands, for a listing's own fit test.
  int Column() const { return ctx_.screen().Column(); }

  /// EndOfItem as the page hook of a listing written once for the screen and the printer.
  Pager pager() {
    return [this] { EndOfItem(); };
  }
  /// Writes the lines that close the listing, ending the page before them when they, and
  /// `then` (what the student's answer writes after them), would scroll an unread row away.
  void Close(const std::function<void(platform::Output&)>& closing_lines,
             std::string_view then = {});

 private:
  using Item = std::function<void(platform::Output&)>;
  using Trial = std::function<void(platform::Screen&)>;

  void Guarded(const Item& item);
  /// True when `write`, made on a copy of the screen, would scroll off the top a row that the
  /// student has not yet had in front of them.
  bool WouldLoseUnreadRows(const Trial& write) const;
  /// The prompt of a page break: on a line of its own, ending the line the cursor stands in.
  void WritePrompt(platform::Screen& screen) const;
  /// A page break inside the listing: the prompt, a key wait and a fresh page.
  void Break();
  void FreshPage();

  Context& ctx_;
  PageSettings settings_;
};

}  // namespace ico::shell
