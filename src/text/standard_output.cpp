#include "text/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ico::text {

std::optional<std::string> WriteStandardOutput(std::string_view bytes) {
  // A write past the buffer can fail at once, the rest only at the flush; either leaves errno.
  errno = 0;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  if (written && std::fflush(stdout) == 0 && !std::ferror(stdout)) return std::nullopt;
  return std::string(std::strerror(errno != 0 ? errno : EIO));
}

}  // namespace ico::text
