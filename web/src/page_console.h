#pragma once

#include <optional>

#include "platform/console.h"

namespace ico::web {

/// The console over the web page: the screen is drawn into the page's grid, keys come from the
/// page's key queue. WaitKey suspends the program until the page has a key; PollKey and
/// Present give the browser a turn once a time slice is used up, so a long printout keeps the
/// page responsive and a key typed meanwhile reaches the program. The element the screen shows
/// goes to the page's run state, for the panel beside the screen.
class PageConsole : public platform::Console {
 public:
  PageConsole();

  platform::Screen& screen() override { return screen_; }
  std::optional<platform::Key> PollKey() override;
  bool KeyArrivesWithin(int milliseconds) override;
  void Beep() override;
  void Pause() override;
  void Present() override;
  void ScreenShowsElement(std::optional<int> element) override;

 private:
  platform::Key AwaitKey() override;
  /// Draws the screen when its cells or the cursor changed since the last drawing.
  void Show();
  void YieldWhenSliceIsUsed();

  platform::Screen screen_;
  bool drawn_ = false;
  unsigned long long drawn_version_ = 0;
  int drawn_row_ = 0;
  int drawn_column_ = 0;
  double slice_start_ms_ = 0;
};

}  // namespace ico::web
