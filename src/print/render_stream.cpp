/*
 * Reads a stream in 64 KiB pieces and feeds them to an interpreter, whose pages pass through
 * CountingSink to the caller's sink. The report joins that count with the interpreter's own
 * findings.
 */
#include "print/render_stream.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "print/paper/escp_interpreter.h"

namespace ico::print {
namespace {

class CountingSink : public PageSink {
 public:
  explicit CountingSink(PageSink& next) : next_(next) {}
  void AddPage(const Page& page) override {
    ++pages;
    next_.AddPage(page);
  }
  std::size_t pages = 0;

 private:
  PageSink& next_;
};

}  // namespace

StreamReport RenderStream(std::FILE* input, PageSink& sink) {
  CountingSink counted(sink);
  EscpInterpreter interpreter(counted);
  std::array<std::uint8_t, 1 << 16> buffer;
  for (;;) {
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), input);
    if (std::ferror(input)) throw ReadError(std::strerror(errno));
    interpreter.Feed(std::span(buffer.data(), count));
    // A short read marks the end; input of exactly 65536 bytes takes a second read, which returns
    // 0.
    if (count < buffer.size()) break;
  }
  interpreter.Finish();
  return {.pages = counted.pages,
          .skipped_codes = interpreter.skipped_codes(),
          .truncated = interpreter.truncated()};
}

}  // namespace ico::print
