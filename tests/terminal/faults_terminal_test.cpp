#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/headless.h"
#include "support/program.h"
#include "support/tmux_harness.h"
#include "terminal/file_port.h"

namespace ico::support {
namespace {

using namespace std::chrono_literals;

// From the main menu to the printout of the multiplication table of Ih: the menu, the table
// menu, the group, the layout page and the readiness screen, whose key starts the printout.
constexpr const char* kIhTableKeys = "322  ";

void OpenIhTableReadiness(TmuxSession& session) {
  ASSERT_TRUE(session.OpenMainMenu());
  session.Type("3");
  ASSERT_TRUE(session.WaitFor("KEY IN 1, 2, 3, OR R"));
  session.Type("2");
  ASSERT_TRUE(session.WaitFor("MULTIPLICATION TABLE MENU SCREEN"));
  session.Type("2");
  ASSERT_TRUE(session.WaitFor("PRESS ANY KEY TO CONTINUE"));
  session.Type(" ");
  ASSERT_TRUE(session.WaitFor("MAKE SURE THE PRINTER IS READY"));
}

void StartIhTablePrintout(TmuxSession& session) {
  OpenIhTableReadiness(session);
  session.Type(" ");
}

constexpr const char* kIhTableNotice = "PRINTING OUT MULTIPLICATION TABLE OF 2/M3-5- (Ih)";
constexpr const char* kMultiplicationMenu = "KEY IN 1, 2, 3, OR R";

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

// A folder of the test's own, removed afterwards.
class SharedFolder {
 public:
  SharedFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ico-shared-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    path_ = pattern;
  }
  ~SharedFolder() { std::filesystem::remove_all(path_); }
  SharedFolder(const SharedFolder&) = delete;
  SharedFolder& operator=(const SharedFolder&) = delete;
  std::filesystem::path operator/(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Printing through another path to the data file would append the printout to it, and the next
// run would refuse the file: the first printed line is a printer fault instead, the data file
// stays as it was, and the next run loads it.
TEST(FaultsTerminalTest, APrinterPathToTheDataFileIsAFaultAndTheFileStaysWhole) {
  const std::string committed = ReadFile(ICO_DATA_DIR "/MTABLE.DTA");
  for (const char* lpt1 : {"./MTABLE.DTA", "link", "second name"}) {
    SCOPED_TRACE(lpt1);
    TmuxSession session(TmuxSession::Options{.env = {{"LPT1", lpt1}}});
    const std::filesystem::path data = session.dir() / "data";
    std::filesystem::create_symlink("MTABLE.DTA", data / "link");
    std::filesystem::create_hard_link(data / "MTABLE.DTA", data / "second name");
    StartIhTablePrintout(session);
    EXPECT_EQ(session.WaitExit(), 3);
    EXPECT_EQ(session.Stderr(), std::string("icosahedral: printer error 57 (I/O error) on ") +
                                    lpt1 + ": it is the program's data file, MTABLE.DTA\n");
    EXPECT_EQ(ReadFile(data / "MTABLE.DTA"), committed);

    TmuxSession next(
        TmuxSession::Options{.env = {{"ICOSAHEDRAL_DATA", data.string()}}, .copy_data = false});
    EXPECT_TRUE(next.OpenMainMenu()) << next.Stderr();
  }
}

// The same headless: the run ends with the printer fault and its report.
TEST(FaultsTerminalTest, PrintingIntoTheDataFileEndsTheRunWithAPrinterFault) {
  SharedFolder folder;
  std::filesystem::copy_file(ICO_DATA_DIR "/MTABLE.DTA", folder / "MTABLE.DTA");
  std::filesystem::create_symlink(folder / "MTABLE.DTA", folder / "LPT1.PRN");
  platform::ScriptedConsole console;
  console.Keys("1 ").Keys(kIhTableKeys);
  terminal::FilePort port((folder / "LPT1.PRN").string());
  const app::Outcome outcome = app::RunToOutcome(console, port, folder / "MTABLE.DTA");
  EXPECT_EQ(outcome.status, app::kPrinterFault);
  EXPECT_EQ(outcome.report, "printer error 57 (I/O error) on " + (folder / "LPT1.PRN").string() +
                                ": it is the program's data file, " +
                                (folder / "MTABLE.DTA").string());
  EXPECT_EQ(ReadFile(folder / "MTABLE.DTA"), ReadFile(ICO_DATA_DIR "/MTABLE.DTA"));
}

// In a private mount namespace the test's own folder is /dev: it has a usb folder, but no
// printer in it, as when the printer is not plugged in.
TEST(FaultsTerminalTest, APrinterDeviceThatIsNotThereIsAFaultAndNoFileIsMade) {
  if (std::system("unshare -m true 2>/dev/null") != 0) {
    GTEST_SKIP() << "no private mount namespace (needs root or user namespaces)";
  }
  SharedFolder devices;
  std::filesystem::create_directory(devices / "usb");
  TmuxSession session(TmuxSession::Options{
      .env = {{"LPT1", "/dev/usb/lp0"}},
      .wrapper =
          "unshare -m sh -c 'mount --bind \"$0\" /dev && exec \"$@\"' " + (devices / "").string()});
  StartIhTablePrintout(session);
  EXPECT_EQ(session.WaitExit(), 3);
  EXPECT_EQ(session.Stderr(),
            "icosahedral: printer error 57 (I/O error) on /dev/usb/lp0: No such device\n");
  EXPECT_TRUE(std::filesystem::is_empty(devices / "usb"));
  EXPECT_TRUE(SttyFlagSet(session.SttyAfterExit(), "icanon"));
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

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The file, cut into the printouts it holds: each starts with the table's set-up line.
std::vector<std::string> Printouts(const std::string& file, const std::string& one_printout) {
  const std::string setup = one_printout.substr(0, one_printout.find("\r\n") + 2);
  std::vector<std::string> printouts;
  for (std::size_t at = 0; at < file.size();) {
    const std::size_t next = file.find(setup, at + 1);
    printouts.push_back(file.substr(at, next == std::string::npos ? next : next - at));
    at = next == std::string::npos ? file.size() : next;
  }
  return printouts;
}

// Both print the multiplication table of Ih into one file at once. Each line is written whole
// and each printout runs while the other waits, so the file holds the two printouts one
// after the other, each line for line as a headless run prints it.
TEST(FaultsTerminalTest, TwoProgramsPrintingToOneFileTakeTurnsAPrintoutAtATime) {
  SharedFolder shared;
  const std::string lpt1 = (shared / "LPT1.PRN").string();
  TmuxSession first(TmuxSession::Options{.env = {{"LPT1", lpt1}}});
  TmuxSession second(TmuxSession::Options{.env = {{"LPT1", lpt1}}});
  OpenIhTableReadiness(first);
  OpenIhTableReadiness(second);
  first.Type(" ");
  second.Type(" ");
  ASSERT_TRUE(first.WaitFor(kMultiplicationMenu)) << first.Stderr();
  ASSERT_TRUE(second.WaitFor(kMultiplicationMenu)) << second.Stderr();

  const std::string expected = HeadlessIhTable();
  const std::string printed = ReadAll(lpt1);
  EXPECT_EQ(printed.size(), 2 * expected.size());
  const std::vector<std::string> printouts = Printouts(printed, expected);
  ASSERT_EQ(printouts.size(), 2u);
  for (const std::string& printout : printouts) {
    // Line by line, so that a failure names the first line glued from both.
    std::istringstream got(printout), want(expected);
    int number = 1;
    for (std::string line, wanted; std::getline(want, wanted); ++number) {
      ASSERT_TRUE(std::getline(got, line)) << "the printout ends before line " << number;
      ASSERT_EQ(line, wanted) << "line " << number;
    }
  }
}

// Another program holds the printer file for its printout: this one waits under its printing
// notice and prints once the other is done, or after the time-out ends with fault 24.
TEST(FaultsTerminalTest, APrintoutWaitsForAnotherProgramsPrintoutUpToTheTimeOut) {
  const std::string expected = HeadlessIhTable();
  for (const bool released_in_time : {true, false}) {
    SCOPED_TRACE(released_in_time ? "released in time" : "held past the time-out");
    SharedFolder shared;
    const std::string lpt1 = (shared / "LPT1.PRN").string();
    // Close-on-exec: a tmux server started meanwhile must not keep the lock alive.
    const int other = ::open(lpt1.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    const std::string others_line = "the other program's printout\r\n";
    ASSERT_EQ(::write(other, others_line.data(), others_line.size()),
              static_cast<ssize_t>(others_line.size()));

    TmuxSession session(TmuxSession::Options{
        .env = {{"LPT1", lpt1}, {"ICOSAHEDRAL_PRINTER_TIMEOUT", released_in_time ? "20" : "1"}}});
    StartIhTablePrintout(session);
    if (released_in_time) {
      ASSERT_TRUE(session.WaitFor(kIhTableNotice));
      std::this_thread::sleep_for(500ms);
      EXPECT_EQ(ReadAll(lpt1), others_line);
      EXPECT_TRUE(session.WaitFor(kIhTableNotice, 0ms));
      ::close(other);
      ASSERT_TRUE(session.WaitFor(kMultiplicationMenu)) << session.Stderr();
      EXPECT_EQ(ReadAll(lpt1), others_line + expected);
    } else {
      EXPECT_EQ(session.WaitExit(), 3);
      ::close(other);
      EXPECT_EQ(session.Stderr(), "icosahedral: printer error 24 (time-out) on " + lpt1 +
                                      ": another program has been printing to it for 1 s\n");
      EXPECT_EQ(ReadAll(lpt1), others_line);
      EXPECT_TRUE(SttyFlagSet(session.SttyAfterExit(), "icanon"));
    }
  }
}

}  // namespace
}  // namespace ico::support
