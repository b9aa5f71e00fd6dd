// The manual page of the renderer: it renders cleanly and documents every option --help lists.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/print.h"

namespace ico::print::testing {
namespace {

const std::string kManualPage = ICO_SOURCE_DIR "/docs/icosahedral-print.1";

TEST(ManualTest, RendersWithoutWarnings) {
  if (RunCommand("command -v man >/dev/null").status != 0) GTEST_SKIP() << "man is not installed";
  const CommandResult r =
      RunCommand("MANWIDTH=80 man --warnings -l '" + kManualPage + "' 2>&1 >/dev/null");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "");
}

TEST(ManualTest, DocumentsEveryOptionOfTheUsage) {
  // Roff writes a hyphen in an option as \-.
  std::string page = ReadFile(kManualPage);
  for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at))
    page.erase(at, 1);
  const std::string usage = Shell("'" ICO_PRINT_BINARY "' --help");
  const std::regex option("(^|[ ,])(--?[a-z][a-z-]*)");
  std::size_t options = 0;
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
       it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[2];
    ++options;
    EXPECT_TRUE(std::regex_search(page, std::regex("\\.B[IR]? " + name + "( |\\n)"))) << name;
  }
  EXPECT_GE(options, 11U);
}

}  // namespace
}  // namespace ico::print::testing
