#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "support/headless.h"
#include "support/program.h"
#include "terminal/tmux_harness.h"

namespace ico::support {
namespace {

using namespace std::chrono_literals;

// From the main menu to the printout of the multiplication table of Ih: the menu, the table
// menu, the group, the layout page and the readiness screen, whose key starts the printout.
constexpr const char* kIhTableKeys = "322  ";

void StartIhTablePrintout(TmuxSession& session) {
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("3");
  ASSERT_TRUE(session.WaitFor("KEY IN 1, 2, 3, OR R"));
  session.Type("2");
  ASSERT_TRUE(session.WaitFor("MULTIPLICATION TABLE MENU SCREEN"));
  session.Type("2");
  ASSERT_TRUE(session.WaitFor("PRESS ANY KEY TO CONTINUE"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("MAKE SURE THE PRINTER IS READY"));
  session.Type(" ");
}

// The same printout from a headless run: what the printer must receive.
std::string HeadlessIhTable() {
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  console.Keys("1 ").Keys(kIhTableKeys);
  RunWholeProgram(console, port);
  return port.text();
}

// A printer that takes its bytes slowly: LPT1.PRN is a FIFO drained in small pieces with a pipe
// of one page, so a long printout is certainly still running when the test acts on it.
class SlowPrinter {
 public:
  // Makes the FIFO unless the test has made it already, to start reading it later.
  explicit SlowPrinter(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0644) != 0 && errno != EEXIST) {
      throw std::runtime_error("mkfifo " + path.string());
    }
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd_ < 0) throw std::runtime_error("cannot open " + path.string());
    ::fcntl(fd_, F_SETPIPE_SZ, 4096);
    reader_ = std::thread([this] { Drain(); });
  }
  ~SlowPrinter() {
    stop_ = true;
    reader_.join();
    ::close(fd_);
  }
  SlowPrinter(const SlowPrinter&) = delete;
  SlowPrinter& operator=(const SlowPrinter&) = delete;

  bool WaitFor(std::size_t byte_count, std::chrono::milliseconds timeout = 10s) {
    return Until([&] { return bytes_.size() >= byte_count; }, timeout);
  }
  /// True once the program has closed its end (it ended or was killed).
  bool WaitForEnd(std::chrono::milliseconds timeout = 10s) {
    return Until([&] { return ended_; }, timeout);
  }
  std::string bytes() {
    std::lock_guard lock(mutex_);
    return bytes_;
  }

 private:
  template <typename Condition>
  bool Until(Condition condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (condition()) return true;
      }
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(20ms);
    }
  }

  void Drain() {
    char buffer[256];
    while (!stop_) {
      pollfd ready{.fd = fd_, .events = POLLIN, .revents = 0};
      if (::poll(&ready, 1, 50) <= 0) continue;
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      std::lock_guard lock(mutex_);
      if (n > 0) {
        bytes_.append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 && !bytes_.empty()) {
        ended_ = true;  // the writer has gone
        return;
      }
      std::this_thread::sleep_for(2ms);
    }
  }

  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string bytes_;
  bool ended_ = false;
  std::thread reader_;
};

TEST(FaultsTerminalTest, PrinterFaultsEndWithTheirCodeMeaningAndPathOnARestoredTerminal) {
  struct Case {
    const char* what;
    std::string lpt1;  // relative to the program's directory
    std::string report;
  };
  const Case kCases[] = {
      {"inside a missing directory", "../missing/LPT1.PRN",
       "printer error 57 (I/O error) on ../missing/LPT1.PRN: No such file or directory"},
      {"a directory", "..", "printer error 57 (I/O error) on ..: Is a directory"},
      {"a device without space", "/dev/full",
       "printer error 27 (paper out) on /dev/full: No space left on device"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TmuxSession session(TmuxSession::Options{.env = {{"LPT1", c.lpt1}}});
    StartIhTablePrintout(session);
    EXPECT_EQ(session.WaitExit(), 3);
    EXPECT_EQ(session.Stderr(), "icosahedral: " + c.report + "\n");
    const std::string stty = session.SttyAfterExit();
    EXPECT_TRUE(SttyFlagSet(stty, "echo")) << stty;
    EXPECT_TRUE(SttyFlagSet(stty, "icanon")) << stty;
  }
}

// Printers that stop taking data: each ends the program with its report after the time-out
// (set to one second here) or at once, never hanging and never leaving the terminal raw.
TEST(FaultsTerminalTest, PrintersThatStopTakingDataEndWithAReportNotAHang) {
  enum class Device { kNobodyReads, kReaderNeverReads, kReaderGoesAway, kFileSizeLimit };
  struct Case {
    const char* what;
    Device device;
    std::string report;
  };
  const Case kCases[] = {
      {"a FIFO nobody reads", Device::kNobodyReads,
       "printer error 24 (time-out) on LPT1.PRN: it took no data for 1 s"},
      {"a reader that never reads", Device::kReaderNeverReads,
       "printer error 24 (time-out) on LPT1.PRN: it took no data for 1 s"},
      {"a reader that goes away", Device::kReaderGoesAway,
       "printer error 57 (I/O error) on LPT1.PRN: Broken pipe"},
      {"a file-size limit", Device::kFileSizeLimit,
       "printer error 27 (paper out) on LPT1.PRN: File too large"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    TmuxSession::Options options{.env = {{"ICOSAHEDRAL_PRINTER_TIMEOUT", "1"}}};
    if (c.device == Device::kFileSizeLimit) options.shell_setup = "ulimit -f 8";
    TmuxSession session(options);
    const std::filesystem::path lpt1 = session.dir() / "data" / "LPT1.PRN";
    int reader = -1;
    if (c.device != Device::kFileSizeLimit) {
      ASSERT_EQ(::mkfifo(lpt1.c_str(), 0644), 0);
      if (c.device != Device::kNobodyReads) reader = ::open(lpt1.c_str(), O_RDONLY | O_NONBLOCK);
    }
    StartIhTablePrintout(session);
    if (c.device == Device::kReaderGoesAway) {
      pollfd ready{.fd = reader, .events = POLLIN, .revents = 0};
      ASSERT_EQ(::poll(&ready, 1, 10000), 1) << "nothing was printed";
      ::close(reader);
      reader = -1;
    }
    EXPECT_EQ(session.WaitExit(), 3);
    if (reader >= 0) ::close(reader);
    EXPECT_EQ(session.Stderr(), "icosahedral: " + c.report + "\n");
    const std::string stty = session.SttyAfterExit();
    EXPECT_TRUE(SttyFlagSet(stty, "echo")) << stty;
    EXPECT_TRUE(SttyFlagSet(stty, "icanon")) << stty;
  }
}

// The printer FIFO has no reader yet while the terminal is resized again and again; once a
// reader comes, the printout goes through whole and the program carries on.
TEST(FaultsTerminalTest, AResizeWhileThePrinterIsAwaitedIsNoFault) {
  TmuxSession session;
  const std::filesystem::path lpt1 = session.dir() / "data" / "LPT1.PRN";
  ASSERT_EQ(::mkfifo(lpt1.c_str(), 0644), 0);
  StartIhTablePrintout(session);
  for (int i = 0; i < 5; ++i) {
    session.Resize(81, 25);
    std::this_thread::sleep_for(50ms);
    session.Resize(80, 25);
    std::this_thread::sleep_for(50ms);
  }
  SlowPrinter printer(lpt1);
  const std::string expected = HeadlessIhTable();
  ASSERT_TRUE(printer.WaitFor(expected.size(), 30s)) << session.Stderr();
  EXPECT_EQ(printer.bytes(), expected);
  EXPECT_TRUE(session.WaitFor("KEY IN 1, 2, 3, OR R"));
}

TEST(FaultsTerminalTest, KilledInTheMiddleOfAPrintoutLosesNothingAlreadyPrinted) {
  TmuxSession session;
  SlowPrinter printer(session.dir() / "data" / "LPT1.PRN");
  StartIhTablePrintout(session);
  ASSERT_TRUE(printer.WaitFor(16 * 1024));
  session.Signal(SIGKILL);
  EXPECT_EQ(session.WaitExit(), 128 + SIGKILL);
  ASSERT_TRUE(printer.WaitForEnd());

  const std::string printed = printer.bytes();
  const std::string expected = HeadlessIhTable();
  ASSERT_LT(printed.size(), expected.size()) << "the printout was over before the kill";
  // Every byte the program sent before it died is there, in order: a prefix of the printout,
  // whose complete lines are those of the headless run.
  std::size_t complete_lines = 0;
  for (std::size_t at = printed.find("\r\n"); at != std::string::npos;
       at = printed.find("\r\n", at + 2)) {
    ++complete_lines;
  }
  EXPECT_GT(complete_lines, 100u);
  EXPECT_EQ(printed, expected.substr(0, printed.size()));
}

}  // namespace
}  // namespace ico::support
