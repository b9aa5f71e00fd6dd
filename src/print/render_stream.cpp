#include "print/render_stream.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "print/escp_interpreter.h"

namespace ico::print {
namespace {

class FanOut : public PageSink {
 public:
  explicit FanOut(const std::vector<PageSink*>& sinks) : sinks_(sinks) {}
  void AddPage(const Page& page) override {
    ++pages;
    for (PageSink* sink : sinks_) sink->AddPage(page);
  }
  std::size_t pages = 0;

 private:
  const std::vector<PageSink*>& sinks_;
};

}  // namespace

StreamReport RenderStream(std::FILE* input, const std::vector<PageSink*>& sinks) {
  FanOut fan_out(sinks);
  EscpInterpreter interpreter(fan_out);
  std::array<std::uint8_t, 1 << 16> buffer;
  for (;;) {
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), input);
    if (std::ferror(input)) throw std::runtime_error(std::strerror(errno));
    interpreter.Feed(std::span(buffer.data(), count));
    if (count < buffer.size()) break;
  }
  interpreter.Finish();
  return {.pages = fan_out.pages, .skipped_codes = interpreter.skipped_codes(), .truncated = interpreter.truncated()};
}

}  // namespace ico::print
