// The renderer's peak memory, measured by the harness: the same for a big stream as for a small
// one, whatever it is asked to make.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/print.h"

namespace ico::print::testing {
namespace {

namespace fs = std::filesystem;

// The peak resident memory in KiB of `command`, run by the shell, which ends by exec'ing the
// program measured; -1 when it did not end with status 0.
long PeakKiB(const std::string& command) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  return usage.ru_maxrss;
}

// Pages of one X each, as a stream of X and form feeds.
std::string PagesOfX(std::size_t pages) {
  std::string stream;
  stream.reserve(2 * pages);
  for (std::size_t i = 0; i < pages; ++i) stream += "X\f";
  return stream;
}

#if defined(__SANITIZE_ADDRESS__)
#define ICO_SKIP_UNDER_SANITIZERS() \
  GTEST_SKIP() << "the sanitizers keep freed memory; measured in the plain build"
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ICO_SKIP_UNDER_SANITIZERS() \
  GTEST_SKIP() << "the sanitizers keep freed memory; measured in the plain build"
#endif
#endif
#ifndef ICO_SKIP_UNDER_SANITIZERS
#define ICO_SKIP_UNDER_SANITIZERS() static_cast<void>(0)
#endif

// Eight times the pages need no more memory: the passes that find the last printout, count the
// pages of the PDF and number the index keep a few numbers, not a record of every page. (The
// PDF itself keeps at most its first 5000 pages, which both streams exceed.)
TEST(RendererMemoryTest, PeakMemoryDoesNotGrowWithTheStream) {
  ICO_SKIP_UNDER_SANITIZERS();
  const fs::path dir = ScratchDir("renderer memory");
  WriteFile(dir / "small.prn", PagesOfX(500'000));
  WriteFile(dir / "big.prn", PagesOfX(4'000'000));  // 8 MB
  const std::string renderer = "exec '" ICO_PRINT_BINARY "' ";
  for (const char* options :
       {"--index -o /dev/null", "--last --text -o /dev/null", "--page-numbers -o out.pdf"}) {
    SCOPED_TRACE(options);
    const auto peak = [&](const char* input) {
      return PeakKiB("cd '" + dir.string() + "' && " + renderer + input + " " + options +
                     " 2>/dev/null");
    };
    const long small = peak("small.prn");
    const long big = peak("big.prn");
    ASSERT_GT(small, 0);
    ASSERT_GT(big, 0);
    std::printf("%s: peak %ld KiB for 1 MB, %ld KiB for 8 MB\n", options, small, big);
    EXPECT_LT(big, small + 4096);
  }
}

// A paper file is read only as far as a paper's name can reach: a device without end costs no
// more than a real file.
TEST(RendererMemoryTest, APaperFileIsReadOnlyAsFarAsANameReaches) {
  ICO_SKIP_UNDER_SANITIZERS();
  const fs::path dir = ScratchDir("paper file memory");
  WriteFile(dir / "LPT1.PRN", "page\r\n\f");
  WriteFile(dir / "papersize", "a4\n");
  const auto peak = [&](const char* conf) {
    // The address space is capped, so that a reader without a limit fails instead of
    // filling the machine's memory.
    return PeakKiB("cd '" + dir.string() +
                   "' && ulimit -v 1048576 && exec env PAPERSIZE= PAPERCONF=" + conf +
                   " '" ICO_PRINT_BINARY "' -o out.pdf 2>/dev/null");
  };
  const long real_file = peak("papersize");
  const long endless = peak("/dev/zero");
  ASSERT_GT(real_file, 0);
  ASSERT_GT(endless, 0) << "the renderer did not end well reading /dev/zero";
  EXPECT_LT(endless, real_file + 1024);
}

}  // namespace
}  // namespace ico::print::testing
