#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace ico::platform {

/// The printer's error numbers: time-out, I/O error, paper out.
enum class PrinterError : int { kTimeOut = 24, kIoError = 57, kPaperOut = 27 };

/// A fault reported by the printer device; it ends the program.
class PrinterFault : public std::runtime_error {
 public:
  PrinterFault(PrinterError error, std::string path, std::string reason);
  PrinterError error() const { return error_; }
  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }

 private:
  PrinterError error_;
  std::string path_;
  std::string reason_;
};

/// The meaning of a printer error number, as the report names it ("time-out", ...).
const char* PrinterErrorMeaning(PrinterError error);

/// Where printer bytes go. Write throws PrinterFault; LineDone marks the end of a printer
/// line, where a port makes what it has written durable.
class PrinterPort {
 public:
  virtual ~PrinterPort() = default;
  virtual void Write(std::span<const std::uint8_t> bytes) = 0;
  virtual void LineDone() = 0;
  /// From now on the port never writes to `file` (the program's data file), whatever path of
  /// its own leads there: printing there is a fault. A port that writes no file ignores it.
  virtual void NeverWriteTo(const std::filesystem::path& file) { static_cast<void>(file); }
};

/// A port that keeps the bytes in memory, for tests; it can fail after a given byte count.
class MemoryPort : public PrinterPort {
 public:
  void Write(std::span<const std::uint8_t> bytes) override;
  void LineDone() override {}

  /// The next write that would take the total past `after_bytes` bytes keeps the bytes up to
  /// that count and throws `error`; so does every write after it.
  void InjectFault(PrinterError error, std::size_t after_bytes);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::string text() const { return {bytes_.begin(), bytes_.end()}; }
  void clear() { bytes_.clear(); }

 private:
  std::vector<std::uint8_t> bytes_;
  std::optional<std::pair<PrinterError, std::size_t>> fault_;
};

}  // namespace ico::platform
