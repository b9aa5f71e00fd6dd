#pragma once

#include <ostream>

#include "print/page.h"

namespace ico::print {

/// Writes pages as plain text for a pager: each line without trailing blanks, and a line of
/// dashes between pages.
class TextRenderer : public PageSink {
 public:
  explicit TextRenderer(std::ostream& out) : out_(out) {}
  void AddPage(const Page& page) override;

 private:
  std::ostream& out_;
  bool first_page_ = true;
};

/// The page separator line.
inline constexpr char kPageSeparator[] =
    "--------------------------------------------------------------------------------";

}  // namespace ico::print
