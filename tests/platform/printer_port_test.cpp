#include "platform/printer_port.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace ico::platform {
namespace {

namespace fs = std::filesystem;

void WriteText(PrinterPort& port, std::string_view text) {
  port.Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh directory per test, removed afterwards.
class FilePortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ico-port-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The fault the port throws for `text`, or nothing.
  static std::optional<PrinterFault> FaultOf(FilePort& port, std::string_view text) {
    try {
      WriteText(port, text);
    } catch (const PrinterFault& fault) {
      return fault;
    }
    return std::nullopt;
  }

  fs::path dir_;
};

// Restores $LPT1 as it was.
class ScopedLpt1 {
 public:
  explicit ScopedLpt1(const char* value) {
    if (const char* old = std::getenv("LPT1")) old_ = old;
    if (value) {
      ::setenv("LPT1", value, 1);
    } else {
      ::unsetenv("LPT1");
    }
  }
  ~ScopedLpt1() {
    if (old_) {
      ::setenv("LPT1", old_->c_str(), 1);
    } else {
      ::unsetenv("LPT1");
    }
  }

 private:
  std::optional<std::string> old_;
};

TEST_F(FilePortTest, AppendsToWhatTheFileHeldAndOpensOnlyAtTheFirstByte) {
  const fs::path path = dir_ / "out.prn";
  {
    FilePort port(path.string());
    port.Write({});
    EXPECT_FALSE(fs::exists(path));
  }
  std::ofstream(path) << "earlier run\r\n";
  {
    FilePort port(path.string());
    WriteText(port, "AB");
    port.LineDone();
    // Already on disk before the port is closed.
    EXPECT_EQ(ReadFile(path), "earlier run\r\nAB");
    WriteText(port, "\r\n\f");
  }
  EXPECT_EQ(ReadFile(path), "earlier run\r\nAB\r\n\f");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::owner_write, fs::perms::owner_write);
}

TEST_F(FilePortTest, DefaultPathIsLpt1OrTheFileNamedByTheEnvironment) {
  struct Case {
    const char* value;
    const char* expected;
  };
  const Case kCases[] = {{nullptr, "LPT1.PRN"}, {"", "LPT1.PRN"}, {"/dev/usb/lp0", "/dev/usb/lp0"}};
  for (const Case& c : kCases) {
    ScopedLpt1 lpt1(c.value);
    EXPECT_EQ(FilePort::DefaultPath(), c.expected) << (c.value ? c.value : "(unset)");
  }
}

TEST_F(FilePortTest, SystemErrorsBecomePrinterErrors) {
  struct Case {
    std::string path;
    PrinterError expected;
    int errno_value;
  };
  const Case kCases[] = {
      {"/dev/full", PrinterError::kPaperOut, ENOSPC},
      {(dir_ / "missing" / "x.prn").string(), PrinterError::kIoError, ENOENT},
      {dir_.string(), PrinterError::kIoError, EISDIR},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path);
    FilePort port(c.path);
    const std::optional<PrinterFault> fault = FaultOf(port, "x\r\n");
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->error(), c.expected);
    EXPECT_EQ(fault->path(), c.path);
    EXPECT_EQ(fault->reason(), std::strerror(c.errno_value));
    const std::string message = fault->what();
    EXPECT_NE(message.find(std::to_string(static_cast<int>(c.expected))), std::string::npos);
    EXPECT_NE(message.find(PrinterErrorMeaning(c.expected)), std::string::npos);
    EXPECT_NE(message.find(c.path), std::string::npos);
  }
}

TEST(PrinterErrorTest, EachErrorNumberHasItsMeaning) {
  EXPECT_STREQ(PrinterErrorMeaning(PrinterError::kTimeOut), "time-out");
  EXPECT_STREQ(PrinterErrorMeaning(PrinterError::kIoError), "I/O error");
  EXPECT_STREQ(PrinterErrorMeaning(PrinterError::kPaperOut), "paper out");
  EXPECT_EQ(static_cast<int>(PrinterError::kTimeOut), 24);
  EXPECT_EQ(static_cast<int>(PrinterError::kIoError), 57);
  EXPECT_EQ(static_cast<int>(PrinterError::kPaperOut), 27);
}

TEST(MemoryPortTest, AnInjectedFaultKeepsTheBytesBeforeItAndPersists) {
  struct Case {
    PrinterError error;
    std::size_t after_bytes;
  };
  for (const Case c : {Case{PrinterError::kTimeOut, 0}, Case{PrinterError::kIoError, 4},
                       Case{PrinterError::kPaperOut, 5}}) {
    SCOPED_TRACE(c.after_bytes);
    MemoryPort port;
    port.InjectFault(c.error, c.after_bytes);
    if (c.after_bytes >= 3) WriteText(port, "abc");
    try {
      WriteText(port, "defgh");
      FAIL() << "no fault";
    } catch (const PrinterFault& fault) {
      EXPECT_EQ(fault.error(), c.error);
    }
    EXPECT_EQ(port.text(), std::string("abcdefgh").substr(0, c.after_bytes));
    EXPECT_THROW(WriteText(port, "i"), PrinterFault);
  }
}

TEST(MemoryPortTest, WritesUpToTheLimitSucceed) {
  MemoryPort port;
  port.InjectFault(PrinterError::kPaperOut, 3);
  WriteText(port, "ab");
  WriteText(port, "c");
  EXPECT_EQ(port.text(), "abc");
  EXPECT_THROW(WriteText(port, "d"), PrinterFault);
}

}  // namespace
}  // namespace ico::platform
