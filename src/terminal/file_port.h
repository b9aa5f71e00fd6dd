#pragma once

#include <chrono>
#include <span>
#include <string>

#include "platform/printer_port.h"

namespace ico::terminal {

/// The device that stands for "LPT1:": a file (LPT1.PRN, or the path in $LPT1) opened for
/// appending at the first byte. Every byte goes straight to the file, so nothing printed is
/// lost if the program is killed. A device that takes no data for `timeout` (a FIFO nobody
/// reads, a reader that has stopped reading) fails with a time-out; a reader that goes away
/// fails the write with an I/O error. At the start of each printer line the port checks that
/// its path still names the file it has open and, if the file was removed or renamed, opens
/// the path anew for appending. Constructing one ignores SIGPIPE and SIGXFSZ for the process,
/// so that those faults reach the port as write errors instead of killing the program.
class FilePort : public platform::PrinterPort {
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

}  // namespace ico::terminal
