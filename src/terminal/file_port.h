#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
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
///
/// A path in the device folder (/dev, also through a link to a folder in it) is opened only if
/// it exists: a printer that is not plugged in is an I/O error, "No such device", and no
/// regular file is made in its place.
///
/// A port told the program's data file never writes to it: a path that leads to that file (a
/// link, another name for it) is refused when it is opened, before any byte is written, as a
/// printer fault.
///
/// Two programs printing to one file take turns a printout at a time: the port holds an
/// advisory lock on the file (flock) from its first byte until Release, which the program calls
/// whenever it waits for the student. A port that finds the lock held waits for it, up to the
/// time-out, and then fails with a time-out.
class FilePort : public platform::PrinterPort {
 public:
  explicit FilePort(std::string path, std::chrono::milliseconds timeout = TimeoutFromEnvironment(),
                    const std::filesystem::path& device_folder = "/dev");
  ~FilePort() override;
  FilePort(const FilePort&) = delete;
  FilePort& operator=(const FilePort&) = delete;

  /// The path the program prints to: $LPT1 if set and not empty, else "LPT1.PRN".
  static std::string DefaultPath();
  /// $ICOSAHEDRAL_PRINTER_TIMEOUT as a whole number of seconds from 1 to 86400, else 30 s.
  static std::chrono::milliseconds TimeoutFromEnvironment();

  void Write(std::span<const std::uint8_t> bytes) override;
  void LineDone() override;
  void NeverWriteTo(const std::filesystem::path& file) override;
  const std::string& path() const { return path_; }

  /// The printout is over for now: another program may print to the file.
  void Release();
  /// Called once each time the port starts waiting for another program's printout to end,
  /// so the screen can show what the program is doing (the printing message).
  void OnWaitForAnotherProgram(std::function<void()> hook) { on_wait_ = std::move(hook); }

 private:
  // The file the port never writes to, as the system knows it.
  struct KeptOff {
    dev_t device;
    ino_t inode;
    std::string name;
  };

  void Open();
  void RefuseKeptOffFile();
  void Lock();
  bool PathNamesOpenFile() const;
  void WaitUntilWritable();
  [[noreturn]] void Fail(int error_number);
  [[noreturn]] void FailTimedOut();

  std::string path_;
  std::chrono::milliseconds timeout_;
  bool names_device_;  // the path lies in the device folder
  std::function<void()> on_wait_;
  std::optional<KeptOff> kept_off_;
  int fd_ = -1;
  bool at_line_start_ = true;
  bool locked_ = false;  // or the file cannot be locked, and the port prints without
};

}  // namespace ico::terminal
