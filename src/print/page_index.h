#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "print/page_choice.h"
#include "print/paper/page.h"

namespace ico::print {

/// What a first pass over a stream learns, in a few numbers however long the stream: which
/// printout is its last, and how many pages a choice takes and the number of the last of
/// them. A second pass then writes the chosen pages knowing both.
class StreamSummary : public PageSink {
 public:
  explicit StreamSummary(const PageChoice& choice) : choice_(choice) {}
  void AddPage(const Page& page) override;

  int last_printout() const { return printout_; }
  std::size_t pages_chosen() const { return Chosen().count; }
  /// 0 when the choice takes no page.
  int last_page_chosen() const { return Chosen().last; }

 private:
  struct Taken {
    std::size_t count = 0;
    int last = 0;
  };
  // The ranges alone take these over the whole stream and within the printout seen last;
  // a choice of the last printout takes the second once the stream has ended.
  const Taken& Chosen() const { return choice_.last_printout ? in_printout_ : in_stream_; }

  const PageChoice& choice_;
  Taken in_stream_, in_printout_;
  int printout_ = 0;
};

/// Writes one index line for each page it is given, as it is given: the page number
/// right-aligned to `number_width` columns, two blanks and the caption (see PageCaption), or
/// "(blank page)" for a sheet with nothing on it.
class IndexWriter : public PageSink {
 public:
  IndexWriter(std::function<void(std::string_view)> write, std::size_t number_width)
      : write_(std::move(write)), number_width_(number_width) {}
  void AddPage(const Page& page) override;

 private:
  std::function<void(std::string_view)> write_;
  std::size_t number_width_;
};

/// The columns a page number takes: the width the index aligns to when `last` is the highest.
std::size_t NumberWidth(int last);

}  // namespace ico::print
