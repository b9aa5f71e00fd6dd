#pragma once

#include <functional>
#include <string_view>

#include "print/paper/page.h"

namespace ico::print {

/// Writes pages as plain text for a pager: each line without trailing blanks, and between two
/// pages a form feed on a line of its own, as `pr` separates them (`less` shows it as ^L).
class TextRenderer : public PageSink {
 public:
  /// `write` takes the text piece by piece; whatever it throws ends the rendering.
  explicit TextRenderer(std::function<void(std::string_view)> write) : write_(std::move(write)) {}
  void AddPage(const Page& page) override;

 private:
  std::function<void(std::string_view)> write_;
  bool first_page_ = true;
};

/// The line between two pages.
inline constexpr std::string_view kPageSeparator = "\f";

}  // namespace ico::print
