#include "print/output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ico::print {

namespace fs = std::filesystem;

namespace {

// The temporary file being written, for the signal handler: a signal that ends the program
// (Ctrl-C, SIGTERM, a hang-up, Ctrl-\) removes it as the destructor would have.
char g_temporary[4096];
volatile sig_atomic_t g_has_temporary = 0;
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Async-signal-safe: unlink, then the signal's own ending, so the status says what ended it.
void RemoveTemporaryOnSignal(int signal_number) {
  if (g_has_temporary) unlink(g_temporary);
  g_has_temporary = 0;
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  raise(signal_number);
}

void RemoveOnSignal(const std::string& temporary) {
  if (temporary.size() >= sizeof g_temporary) return;  // mkstemp's names are far shorter
  std::memcpy(g_temporary, temporary.c_str(), temporary.size() + 1);
  g_has_temporary = 1;
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryOnSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : kEndingSignals) sigaction(signal_number, &action, nullptr);
}

void KeepOnSignal() { g_has_temporary = 0; }

}  // namespace

OutputFile::OutputFile(int fd, std::string name, fs::path temporary, fs::path destination)
    : fd_(fd),
      name_(std::move(name)),
      temporary_(std::move(temporary)),
      destination_(std::move(destination)) {}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : fd_(other.fd_),
      name_(std::move(other.name_)),
      temporary_(std::move(other.temporary_)),
      destination_(std::move(other.destination_)) {
  other.fd_ = -1;
  other.temporary_.clear();
}

OutputFile::~OutputFile() {
  if (fd_ > STDERR_FILENO) close(fd_);
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    KeepOnSignal();
  }
}

OutputFile OutputFile::StandardOutput() {
  return OutputFile(STDOUT_FILENO, "standard output", {}, {});
}

OutputFile OutputFile::Replacing(const fs::path& path) {
  const auto fail = [&](int reason) {
    return WriteError("cannot write " + path.string() + ": " + std::strerror(reason));
  };
  struct stat existing {};
  const bool exists = stat(path.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) throw fail(EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) {
    // A device or a pipe is written as it stands: renaming onto it would replace it.
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0) throw fail(errno);
    return OutputFile(fd, path.string(), {}, path);
  }
  // Through a link, the file it names is the one replaced, and the link stays.
  std::error_code error;
  const fs::path destination = exists ? fs::canonical(path, error) : path;
  if (error) throw fail(error.value());
  const fs::path folder = destination.has_parent_path() ? destination.parent_path() : fs::path(".");
  std::string temporary = (folder / ("." + destination.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(temporary.data());
  if (fd < 0) throw fail(errno);
  RemoveOnSignal(temporary);
  // mkstemp makes the file private; the result keeps the mode of the file it replaces, or
  // gets the one any new file would.
  mode_t mode = existing.st_mode & 0777;
  if (!exists) {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  OutputFile output(fd, path.string(), temporary, destination);
  if (fchmod(fd, mode) != 0) output.Fail("write");
  return output;
}

void OutputFile::Fail(const std::string& what) const {
  throw WriteError("cannot " + what + " " + name_ + ": " + std::strerror(errno));
}

void OutputFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("write");
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void OutputFile::Commit() {
  if (fd_ > STDERR_FILENO) {
    const int fd = fd_;
    fd_ = -1;
    // The data reaches the disk before the name does, so a crash leaves the old file or the
    // whole new one.
    if (!temporary_.empty() && fsync(fd) != 0 && errno != EINVAL) {
      const int reason = errno;
      close(fd);
      errno = reason;
      Fail("write");
    }
    if (close(fd) != 0) Fail("write");
  }
  if (!temporary_.empty()) {
    if (std::rename(temporary_.c_str(), destination_.c_str()) != 0) Fail("write");
    KeepOnSignal();  // a signal meanwhile finds nothing of that name any more
    temporary_.clear();
  }
}

bool WouldOverwrite(int input_fd, const fs::path* output) {
  struct stat input {
  }, target{};
  if (fstat(input_fd, &input) != 0 || !S_ISREG(input.st_mode)) return false;
  const int found =
      output != nullptr ? stat(output->c_str(), &target) : fstat(STDOUT_FILENO, &target);
  return found == 0 && target.st_dev == input.st_dev && target.st_ino == input.st_ino;
}

}  // namespace ico::print
