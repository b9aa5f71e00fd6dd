#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "platform/printer_port.h"

namespace ico::features::cosets {

/// A memory printer port that calls `on_write` after each write, so a test can look at the
/// screen or type ahead while a printout is being produced.
class WatchingPort : public platform::MemoryPort {
 public:
  std::function<void(std::span<const std::uint8_t>)> on_write;

  void Write(std::span<const std::uint8_t> bytes) override {
    MemoryPort::Write(bytes);
    if (on_write) on_write(bytes);
  }
};

}  // namespace ico::features::cosets
