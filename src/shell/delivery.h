#pragma once

#include <functional>
#include <string_view>

#include "platform/printer.h"
#include "shell/context.h"
#include "shell/output_habits.h"
#include "shell/paged_screen.h"

namespace ico::shell {

/// How a printout is sent: what the screen shows meanwhile, and the printer's set-up.
struct PrintJob {
  /// Shown on the cleared screen while the printer works; empty for a cleared screen alone.
  std::string_view message;
  int empty_lines_before_message = 0;
  /// The message ends its line (else the cursor stays behind it).
  bool message_ends_line = true;
  /// Condensed print (136 columns), else normal (80 columns).
  bool condensed = true;
};

/// The envelope of a printout: clears the screen, shows the job's message, sets the printer
/// up, writes `body` and ends the page with a form feed, also when the body stops early.
void Print(Context& ctx, const PrintJob& job, const std::function<void(platform::Printer&)>& body);

/// Where "press any key to continue" stands at the end of a screen listing.
struct KeyPrompt {
  int line_ends_before = 0;
  /// The prompt ends its line (else the cursor waits behind it).
  bool own_line = false;
};

/// The end of a screen listing: the prompt, with room made for it as for closing lines, and
/// the key wait; kMainMenu when the key is "M" (either case).
ListingEnd PressAnyKey(PagedScreen& paged, const KeyPrompt& prompt = {});

}  // namespace ico::shell
