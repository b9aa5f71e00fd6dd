#include "terminal/file_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

namespace ico::terminal {
namespace {

using platform::PrinterError;
using platform::PrinterFault;

// The printer service knows three faults; every system error is one of them.
PrinterError ErrorFor(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return PrinterError::kPaperOut;
    case EBUSY:
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case ETIMEDOUT: return PrinterError::kTimeOut;
    default: return PrinterError::kIoError;
  }
}

bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const auto [in_folder, in_path] =
      std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return in_folder == folder.end() && in_path != path.end();
}

// Both as written and with the links on the way resolved, so that neither "/dev/../dev/lp0"
// nor a link to /dev/usb elsewhere escapes.
bool InDeviceFolder(const std::string& path, const std::filesystem::path& device_folder) {
  std::error_code error;
  const std::filesystem::path written = std::filesystem::absolute(path, error).lexically_normal();
  if (error) return false;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(written, error);
  const std::filesystem::path folder = std::filesystem::weakly_canonical(device_folder, error);
  return IsInside(written, device_folder.lexically_normal()) || IsInside(written, folder) ||
         (!resolved.empty() && IsInside(resolved, folder));
}

}  // namespace

FilePort::FilePort(std::string path, std::chrono::milliseconds timeout,
                   const std::filesystem::path& device_folder)
    : path_(std::move(path)),
      timeout_(timeout),
      names_device_(InDeviceFolder(path_, device_folder)) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
  ::sigaction(SIGXFSZ, &ignore, nullptr);
}

// Not retried on EINTR: the descriptor is released whatever close reports.
FilePort::~FilePort() {
  if (fd_ >= 0) ::close(fd_);
}

std::string FilePort::DefaultPath() {
  const char* path = std::getenv("LPT1");
  return path != nullptr && *path != '\0' ? path : "LPT1.PRN";
}

std::chrono::milliseconds FilePort::TimeoutFromEnvironment() {
  constexpr std::chrono::seconds kDefault{30};
  constexpr long kLongest = 86400;
  const char* text = std::getenv("ICOSAHEDRAL_PRINTER_TIMEOUT");
  if (text == nullptr || *text == '\0') return kDefault;
  long seconds = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return kDefault;
    seconds = seconds * 10 + (*c - '0');
    if (seconds > kLongest) return kDefault;
  }
  return seconds > 0 ? std::chrono::seconds(seconds) : kDefault;
}

// Non-blocking, so that a FIFO nobody reads and a reader that has stopped reading cannot hold
// the program for ever: both are waited for here and in WaitUntilWritable, up to the time-out.
void FilePort::Open() {
  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  const int create = names_device_ ? 0 : O_CREAT;
  for (;;) {
    fd_ = ::open(path_.c_str(), O_WRONLY | create | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                 0644);
    if (fd_ >= 0) {
      RefuseKeptOffFile();
      return;
    }
    if (errno == EINTR) continue;
    if (errno == ENOENT && names_device_) Fail(ENODEV);
    if (errno != ENXIO) Fail(errno);  // ENXIO: a FIFO with no reader yet
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) FailTimedOut();
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
        deadline - now, std::chrono::milliseconds(20)));
  }
}

// The file opened is compared, not the path: a link, a second name or a path made since the
// check cannot lead elsewhere than what this descriptor writes to.
void FilePort::RefuseKeptOffFile() {
  struct stat opened {};
  if (!kept_off_ || ::fstat(fd_, &opened) != 0) return;
  if (opened.st_dev != kept_off_->device || opened.st_ino != kept_off_->inode) return;
  ::close(fd_);
  fd_ = -1;
  throw PrinterFault(PrinterError::kIoError, path_,
                     "it is the program's data file, " + kept_off_->name);
}

void FilePort::NeverWriteTo(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return;
  kept_off_ = KeptOff{.device = status.st_dev, .inode = status.st_ino, .name = file.string()};
}

void FilePort::Lock() {
  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  bool told = false;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) break;
    if (errno == EINTR) continue;
    // A file system without locks: the lines still go out whole.
    if (errno != EWOULDBLOCK) break;
    if (!told && on_wait_) on_wait_();
    told = true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) {
      const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout_).count();
      throw PrinterFault(
          PrinterError::kTimeOut, path_,
          "another program has been printing to it for " + std::to_string(seconds) + " s");
    }
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
        deadline - now, std::chrono::milliseconds(20)));
  }
  locked_ = true;
}

void FilePort::Release() {
  if (fd_ >= 0 && locked_) ::flock(fd_, LOCK_UN);
  locked_ = false;
}

bool FilePort::PathNamesOpenFile() const {
  struct stat named {};
  struct stat opened {};
  return ::stat(path_.c_str(), &named) == 0 && ::fstat(fd_, &opened) == 0 &&
         named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

void FilePort::WaitUntilWritable() {
  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  for (;;) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) FailTimedOut();
    pollfd ready{.fd = fd_, .events = POLLOUT, .revents = 0};
    const int result = ::poll(&ready, 1, static_cast<int>(left.count()));
    if (result > 0) return;  // writable, or an error the next write reports
    if (result < 0 && errno != EINTR) Fail(errno);
  }
}

void FilePort::Write(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  // Opened at the first byte, so a run that prints nothing leaves no file behind. A file
  // removed or renamed since the last line is not where the user looks for the printout.
  if (fd_ >= 0 && at_line_start_ && !PathNamesOpenFile()) {
    ::close(fd_);
    fd_ = -1;
    locked_ = false;
  }
  if (fd_ < 0) Open();
  if (!locked_) Lock();
  at_line_start_ = false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (written > 0) {
      done += static_cast<std::size_t>(written);
    } else if (written == 0) {
      Fail(EIO);
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      WaitUntilWritable();
    } else if (errno != EINTR) {
      Fail(errno);
    }
  }
}

// Every byte has already gone to the file by the time a line ends.
void FilePort::LineDone() { at_line_start_ = true; }

void FilePort::Fail(int error_number) {
  throw PrinterFault(ErrorFor(error_number), path_, std::strerror(error_number));
}

void FilePort::FailTimedOut() {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout_).count();
  throw PrinterFault(PrinterError::kTimeOut, path_,
                     "it took no data for " + std::to_string(seconds) + " s");
}

}  // namespace ico::terminal
