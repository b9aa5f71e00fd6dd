/*
 * Passes printer bytes and line ends straight to the page, keeping no state of its own.
 */
#include "page_port.h"

#include "page_contract.h"

namespace ico::web {

void PagePort::Write(std::span<const std::uint8_t> bytes) {
  ico_page_print(bytes.data(), bytes.size());
}

void PagePort::LineDone() { ico_page_print_line_done(); }

}  // namespace ico::web
