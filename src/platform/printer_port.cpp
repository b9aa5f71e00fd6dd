#include "platform/printer_port.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace ico::platform {
namespace {

std::string FaultMessage(PrinterError error, const std::string& path, const std::string& reason) {
  return "printer error " + std::to_string(static_cast<int>(error)) + " (" +
         PrinterErrorMeaning(error) + ") on " + path + ": " + reason;
}

// The printer service knows three faults; every system error is one of them.
PrinterError ErrorFor(int error_number) {
  switch (error_number) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return PrinterError::kPaperOut;
    case EBUSY:
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case ETIMEDOUT:
      return PrinterError::kTimeOut;
    default:
      return PrinterError::kIoError;
  }
}

}  // namespace

PrinterFault::PrinterFault(PrinterError error, std::string path, std::string reason)
    : std::runtime_error(FaultMessage(error, path, reason)),
      error_(error),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

const char* PrinterErrorMeaning(PrinterError error) {
  switch (error) {
    case PrinterError::kTimeOut:
      return "time-out";
    case PrinterError::kIoError:
      return "I/O error";
    case PrinterError::kPaperOut:
      return "paper out";
  }
  return "unknown printer error";
}

FilePort::FilePort(std::string path) : path_(std::move(path)) {}

FilePort::~FilePort() {
  if (fd_ >= 0) ::close(fd_);
}

std::string FilePort::DefaultPath() {
  const char* path = std::getenv("LPT1");
  return path != nullptr && *path != '\0' ? path : "LPT1.PRN";
}

void FilePort::Write(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return;
  // Opened at the first byte, so a run that prints nothing leaves no file behind.
  if (fd_ < 0) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) Fail(errno);
  }
  // Straight through to the file: nothing printed is held back if the program is killed.
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (written == 0) Fail(EIO);
    done += static_cast<std::size_t>(written);
  }
}

// Every byte has already gone to the file by the time a line ends.
void FilePort::LineDone() {}

void FilePort::Fail(int error_number) {
  throw PrinterFault(ErrorFor(error_number), path_, std::strerror(error_number));
}

void MemoryPort::Write(std::span<const std::uint8_t> bytes) {
  if (fault_ && bytes_.size() + bytes.size() > fault_->second) {
    // The device took the characters before the fault, as a real printer would have printed them.
    const std::size_t room = fault_->second > bytes_.size() ? fault_->second - bytes_.size() : 0;
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(room));
    throw PrinterFault(fault_->first, "memory", PrinterErrorMeaning(fault_->first));
  }
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void MemoryPort::InjectFault(PrinterError error, std::size_t after_bytes) {
  fault_ = std::make_pair(error, after_bytes);
}

}  // namespace ico::platform
