/*
 * Describes printer failures as exceptions and provides an in-memory port that can be told to
 * fail. A fault carries its number, path and reason separately as well as in one combined message.
 */
#include "platform/printer_port.h"

#include <utility>

namespace ico::platform {
namespace {

std::string FaultMessage(PrinterError error, const std::string& path, const std::string& reason) {
  return "printer error " + std::to_string(static_cast<int>(error)) + " (" +
         PrinterErrorMeaning(error) + ") on " + path + ": " + reason;
}

}  // namespace

// The base class is initialised first, so the message is built from path and reason before they
// are moved into the members.
PrinterFault::PrinterFault(PrinterError error, std::string path, std::string reason)
    : std::runtime_error(FaultMessage(error, path, reason)),
      error_(error),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

const char* PrinterErrorMeaning(PrinterError error) {
  switch (error) {
    case PrinterError::kTimeOut: return "time-out";
    case PrinterError::kIoError: return "I/O error";
    case PrinterError::kPaperOut: return "paper out";
  }
  return "unknown printer error";
}

void MemoryPort::Write(std::span<const std::uint8_t> bytes) {
  if (fault_ && bytes_.size() + bytes.size() > fault_->second) {
    // The device took the characters before the fault, as a real printer would have printed them.
    const std::size_t room = fault_->second > bytes_.size() ? fault_->second - bytes_.size() : 0;
    // With a limit of 10 and 8 bytes held, a write of 5 keeps 2 and throws. Room is 0 when the
    // limit is already passed, where the unsigned subtraction would wrap.
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(room));
    throw PrinterFault(fault_->first, "memory", PrinterErrorMeaning(fault_->first));
  }
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void MemoryPort::InjectFault(PrinterError error, std::size_t after_bytes) {
  fault_ = std::make_pair(error, after_bytes);
}

}  // namespace ico::platform
