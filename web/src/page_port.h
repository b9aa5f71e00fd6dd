#pragma once

#include "platform/printer_port.h"

namespace ico::web {

/// "LPT1:" on the web page: the bytes go to the page's printer buffer, which keeps them in the
/// browser's storage until the user clears it.
class PagePort : public platform::PrinterPort {
 public:
  void Write(std::span<const std::uint8_t> bytes) override;
  void LineDone() override;
};

}  // namespace ico::web
