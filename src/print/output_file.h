#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ico::print {

class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where a result goes: standard output, or a file that takes the place of `path` only once
/// it is complete, so a failed write leaves whatever was there intact.
class OutputFile {
 public:
  static OutputFile StandardOutput();
  /// Writes to a new temporary file in the folder of `path` (or to `path` itself when that is
  /// a device or a pipe); throws WriteError.
  static OutputFile Replacing(const std::filesystem::path& path);

  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&&) = delete;
  /// Removes the temporary file when Commit was not reached.
  ~OutputFile();

  /// Throws WriteError naming the output and the system's reason.
  void Write(std::string_view bytes);
  /// Puts the finished file in place; throws WriteError.
  void Commit();

 private:
  OutputFile(int fd, std::string name, std::filesystem::path temporary,
             std::filesystem::path destination);
  [[noreturn]] void Fail(const std::string& what) const;

  int fd_;
  std::string name_;                 // for messages
  std::filesystem::path temporary_;  // empty when writing in place
  std::filesystem::path destination_;
};

/// True when the file open as `input_fd` is the one `output` names (through any link or
/// spelling), or with no `output`, the one standard output writes to.
bool WouldOverwrite(int input_fd, const std::filesystem::path* output);

}  // namespace ico::print
