#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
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
};

/// The device that stands for "LPT1:": a file (LPT1.PRN, or the path in $LPT1) opened for
/// appending at the first byte. Every byte goes straight to the file, so nothing printed is
/// lost if the program is killed. A device that takes no data for `timeout` (a FIFO nobody
/// reads, a reader that has stopped reading) fails with a time-out; a reader that goes away
/// fails the write with an I/O error. At the start of each printer line the port checks that
/// its path still names the file it has open and, if the file was removed or renamed, opens
/// the path anew for appending. Constructing one ignores SIGPIPE and SIGXFSZ for the process,
/// so that those faults reach the port as write errors instead of killing the program.
class FilePort : public PrinterPort {
 public:
  explicit FilePort(std::string path, std::chrono::milliseconds timeout = TimeoutFromEnvironment());
  ~FilePort() override;
  FilePort(const FilePort&) = delete;
  FilePort& operator=(const FilePort&) = delete;

  /// The path the program prints to: $LPT1 if set and not empty, else "LPT1.PRN".
  static std::string DefaultPath();
  /// $ICOSAHEDRAL_PRINTER_TIMEOUT as a whole number of seconds from 1 to 86400, else 30 s.
  static std::chrono::milliseconds TimeoutFromEnvironment();

  void Write(std::span<const std::uint8_t> bytes) override;
  void LineDone() override;
  const std::string& path() const { return path_; }

 private:
  void Open();
  bool PathNamesOpenFile() const;
  void WaitUntilWritable();
  [[noreturn]] void Fail(int error_number);
  [[noreturn]] void FailTimedOut();

  std::string path_;
  std::chrono::milliseconds timeout_;
  int fd_ = -1;
  bool at_line_start_ = true;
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
