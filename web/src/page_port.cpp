#include "page_port.h"

#include <emscripten.h>

namespace ico::web {
namespace {

// clang-format off
EM_JS(void, ico_print, (const std::uint8_t* bytes, std::size_t length), {
  Module.page.print(HEAPU8.slice(bytes, bytes + length));
});

EM_JS(void, ico_print_line_done, (), {
  Module.page.printLineDone();
});
// clang-format on

}  // namespace

void PagePort::Write(std::span<const std::uint8_t> bytes) { ico_print(bytes.data(), bytes.size()); }

void PagePort::LineDone() { ico_print_line_done(); }

}  // namespace ico::web
