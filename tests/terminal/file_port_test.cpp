/*
 * Drives a FilePort against files, FIFOs and /dev/full, and checks both the bytes that arrive and
 * the PrinterFault thrown when they cannot. Text goes in through WriteText, or through FaultOf
 * when the thrown fault is wanted as a value, and ReadFile fetches what reached the disk. A port
 * is told its data file and its wait callback before the first byte, LineDone marks the end of a
 * line, and Release lets another port on the same file print. Some tests change state of the whole
 * process (environment variables, the file-size limit, the alarm timer and its handler), so they
 * must not run side by side in one process.
 */
#include "terminal/file_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace ico::terminal {
namespace {

using platform::PrinterError;
using platform::PrinterFault;
using platform::PrinterPort;

namespace fs = std::filesystem;

void WriteText(PrinterPort& port, std::string_view text) {
  port.Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Binary mode keeps each "\r\n" as written. A file that cannot be opened reads as an empty string,
// so a test that cares whether the file exists has to check that separately.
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
    // mkdtemp overwrites the XXXXXX in place with the name it chose, so the pattern has to be a
    // writable string, and dir_ can be set from it only after the call.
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
      // Only a PrinterFault becomes a value. Any other exception passes through and fails the
      // test, or ends the program if FaultOf runs on a thread of its own.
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
    // The old value is copied into a string before the variable is changed, because the pointer
    // from getenv may no longer hold it after setenv or unsetenv.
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
  // Empty when the variable was unset, which the destructor keeps apart from a variable set to an
  // empty string.
  std::optional<std::string> old_;
};

TEST_F(FilePortTest, AppendsToWhatTheFileHeldAndOpensOnlyAtTheFirstByte) {
  const fs::path path = dir_ / "out.prn";
  {
    FilePort port(path.string());
    // A write of no bytes does not count as the first byte: the file must still be missing
    // afterwards.
    port.Write({});
    EXPECT_FALSE(fs::exists(path));
  }
  // The temporary stream closes at the end of this statement, so the earlier text is in the file
  // before the port opens it.
  std::ofstream(path) << "earlier run\r\n";
  {
    FilePort port(path.string());
    WriteText(port, "AB");
    port.LineDone();
    // Already on disk before the port is closed.
    EXPECT_EQ(ReadFile(path), "earlier run\r\nAB");
    // No LineDone follows, so these bytes are checked only after the closing brace has destroyed
    // the port.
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
    // Lives for one pass of the loop, so each case starts again from the variable's original
    // state.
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
  // The first path opens and then refuses the write; the other two already fail when they are
  // opened for writing. Both kinds must come out as the same type of fault.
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
    // The text carries the error's number, its meaning and the path. For /dev/full that is
    // "printer error 27 (paper out) on /dev/full: No space left on device".
    EXPECT_NE(message.find(std::to_string(static_cast<int>(c.expected))), std::string::npos);
    EXPECT_NE(message.find(PrinterErrorMeaning(c.expected)), std::string::npos);
    EXPECT_NE(message.find(c.path), std::string::npos);
  }
}

// The read end of a FIFO, opened without waiting for a writer.
class FifoReader {
 public:
  // With O_NONBLOCK the open returns at once even though no writer has the FIFO open yet; without
  // it the test would block here, before the port is made.
  explicit FifoReader(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK)) {}
  ~FifoReader() { Close(); }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;
  bool ok() const { return fd_ >= 0; }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    // Marks the descriptor as closed, so the destructor does not close the same number again after
    // a test has called Close itself.
    fd_ = -1;
  }

 private:
  int fd_;
};

using std::chrono_literals::operator""s;

TEST_F(FilePortTest, ADeviceThatTakesNoDataTimesOut) {
  const fs::path path = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  {
    SCOPED_TRACE("nobody reads the FIFO");
    FilePort port(path.string(), 1s);
    const std::optional<PrinterFault> fault = FaultOf(port, "x");
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->error(), PrinterError::kTimeOut);
    EXPECT_EQ(fault->reason(), "it took no data for 1 s");
  }
  {
    SCOPED_TRACE("the reader never reads");
    FifoReader reader(path);
    ASSERT_TRUE(reader.ok());
    FilePort port(path.string(), 1s);
    // One byte would fit in the pipe and succeed with nobody reading. 1 << 20 is 1048576 bytes,
    // more than the 65536 a Linux pipe holds by default, so the port fills the pipe and then has
    // to wait.
    const std::optional<PrinterFault> fault = FaultOf(port, std::string(1 << 20, 'x'));
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->error(), PrinterError::kTimeOut);
  }
}

TEST_F(FilePortTest, AReaderThatGoesAwayIsAnIoErrorNotADeadProgram) {
  const fs::path path = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  FifoReader reader(path);
  ASSERT_TRUE(reader.ok());
  FilePort port(path.string(), 1s);
  WriteText(port, "x");
  reader.Close();
  // Writing to a pipe without a reader raises SIGPIPE as well as EPIPE, and the signal's default
  // action ends the process. Reaching the assertions below therefore shows that the port kept the
  // signal from doing so.
  const std::optional<PrinterFault> fault = FaultOf(port, "y");
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->error(), PrinterError::kIoError);
  EXPECT_EQ(fault->reason(), std::strerror(EPIPE));
}

TEST_F(FilePortTest, AFileSizeLimitIsPaperOutNotADeadProgram) {
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again without privileges.
  limited.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  FilePort port((dir_ / "out.prn").string());
  // Of the 8192 bytes the first 4096 fit and the rest fails with EFBIG. The limit is restored
  // before the first assertion on the fault, since a failed ASSERT returns at once and would leave
  // the limit on for later tests.
  const std::optional<PrinterFault> fault = FaultOf(port, std::string(8192, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->error(), PrinterError::kPaperOut);
  EXPECT_EQ(fault->reason(), std::strerror(EFBIG));
  EXPECT_EQ(fs::file_size(dir_ / "out.prn"), 4096u);
}

// Signals arriving all the time (a terminal being resized) while the port waits for a reader
// to open the FIFO and then for it to catch up.
TEST_F(FilePortTest, InterruptedWaitsAreResumed) {
  struct sigaction tick {};
  tick.sa_handler = [](int) {};
  sigemptyset(&tick.sa_mask);  // no SA_RESTART: every blocking call is interrupted
  struct sigaction saved {};
  ASSERT_EQ(::sigaction(SIGALRM, &tick, &saved), 0);
  // The first pair is the interval and the second the first delay, each in seconds and
  // microseconds: 5000 microseconds are 5 ms.
  const itimerval every_5ms{{0, 5000}, {0, 5000}};
  ::setitimer(ITIMER_REAL, &every_5ms, nullptr);

  const fs::path path = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  const std::string printout(256 * 1024, 'x');
  std::string received;
  std::thread late_reader([&] {
    // For these 200 ms the FIFO has no reader, so about 40 ticks arrive while the port waits for
    // one.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::ifstream in(path, std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(in), {});
  });
  std::optional<PrinterFault> fault;
  {
    // The port must be destroyed before the join: the reader stops only at end of file, which
    // comes when the write end is closed.
    FilePort port(path.string(), 10s);
    fault = FaultOf(port, printout);
  }
  late_reader.join();
  // A zero timer value disarms the timer. This comes before the old handler is put back, because a
  // late SIGALRM under the default action would end the process.
  const itimerval stop{};
  ::setitimer(ITIMER_REAL, &stop, nullptr);
  ::sigaction(SIGALRM, &saved, nullptr);
  // The streamed message is evaluated only when the check fails, so an empty fault is never
  // dereferenced.
  EXPECT_FALSE(fault.has_value()) << fault->what();
  EXPECT_EQ(received.size(), printout.size());
}

TEST_F(FilePortTest, AFileRemovedOrRenamedBetweenLinesIsOpenedAnew) {
  const fs::path path = dir_ / "out.prn";
  {
    SCOPED_TRACE("removed");
    FilePort port(path.string());
    WriteText(port, "first\r\n");
    port.LineDone();
    fs::remove(path);
    WriteText(port, "second\r\n");
    port.LineDone();
    EXPECT_EQ(ReadFile(path), "second\r\n");
  }
  {
    SCOPED_TRACE("renamed");
    FilePort port(path.string());
    WriteText(port, "third\r\n");
    port.LineDone();
    fs::rename(path, dir_ / "kept.prn");
    // The line is sent in two writes without a LineDone between them, and both parts must land in
    // the newly made file.
    WriteText(port, "fourth");
    WriteText(port, "\r\n");
    port.LineDone();
    EXPECT_EQ(ReadFile(dir_ / "kept.prn"), "second\r\nthird\r\n");
    EXPECT_EQ(ReadFile(path), "fourth\r\n");
  }
}

// The test's own device folder stands for /dev: "lp1" is a printer that is there, "usb" a
// folder without one.
// Every path that leads to the data file is refused before a byte is written: the file itself,
// another spelling of it, a link to it, a second name (a hard link), and a path that named
// nothing when the port was told and leads there by the time of the first byte.
TEST_F(FilePortTest, ThePathsToTheDataFileAreRefusedAndTheFileIsNeverWritten) {
  const fs::path data = dir_ / "MTABLE.DTA";
  const std::string contents = "1,2,3\n";
  std::ofstream(data, std::ios::binary) << contents;
  fs::create_symlink(data, dir_ / "link");
  fs::create_hard_link(data, dir_ / "second name");
  struct Case {
    const char* what;
    fs::path lpt1;
  };
  const Case cases[] = {
      {"the file", data},
      {"another spelling", dir_ / "." / "MTABLE.DTA"},
      {"a link", dir_ / "link"},
      {"a hard link", dir_ / "second name"},
      {"made after the port was told", dir_ / "later"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FilePort port(c.lpt1.string());
    port.NeverWriteTo(data);
    // symlink_status looks at the name itself without following it. The first four names exist
    // already, so only "later" becomes a link here, after the port has been told which file to
    // keep out of.
    if (!fs::exists(fs::symlink_status(c.lpt1))) fs::create_symlink(data, c.lpt1);
    const auto fault = FaultOf(port, "\x1b@PRINTED\r\n");
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(std::string(fault->what()), "printer error 57 (I/O error) on " + c.lpt1.string() +
                                              ": it is the program's data file, " + data.string());
    EXPECT_EQ(ReadFile(data), contents);
  }
  // Another file is printed to as ever, and a path turned into a link to the data file between
  // two lines is refused when it is opened anew.
  const fs::path lpt1 = dir_ / "LPT1.PRN";
  FilePort port(lpt1.string());
  port.NeverWriteTo(data);
  WriteText(port, "FIRST\r\n");
  port.LineDone();
  fs::remove(lpt1);
  fs::create_symlink(data, lpt1);
  EXPECT_TRUE(FaultOf(port, "SECOND\r\n").has_value());
  EXPECT_EQ(ReadFile(data), contents);
}

TEST_F(FilePortTest, APrinterThatIsNotThereIsNoSuchDeviceAndNothingIsMadeInItsPlace) {
  const fs::path devices = dir_ / "dev";
  fs::create_directories(devices / "usb");
  std::ofstream(devices / "lp1") << "";
  fs::create_directory_symlink(devices / "usb", dir_ / "printers");
  // The paths miss in different ways: no such entry in a folder that exists, no such folder, a way
  // back up through "..", and a link from outside the device folder into it.
  for (const fs::path& missing : {devices / "usb" / "lp0", devices / "lp9" / "lp0",
                                  devices / "usb" / ".." / "lp0", dir_ / "printers" / "lp0"}) {
    SCOPED_TRACE(missing.string());
    FilePort port(missing.string(), std::chrono::seconds(1), devices);
    const std::optional<PrinterFault> fault = FaultOf(port, "x\r\n");
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->error(), PrinterError::kIoError);
    EXPECT_EQ(fault->reason(), "No such device");
  }
  EXPECT_TRUE(fs::is_empty(devices / "usb"));
  // The "usb/../lp0" case resolves to this name, so a file made by mistake would show up here and
  // not in usb.
  EXPECT_FALSE(fs::exists(devices / "lp0"));
  {
    FilePort present((devices / "lp1").string(), std::chrono::seconds(1), devices);
    WriteText(present, "to the printer\r\n");
    FilePort elsewhere((dir_ / "out.prn").string(), std::chrono::seconds(1), devices);
    WriteText(elsewhere, "to a file\r\n");
  }
  EXPECT_EQ(ReadFile(devices / "lp1"), "to the printer\r\n");
  EXPECT_EQ(ReadFile(dir_ / "out.prn"), "to a file\r\n");
}

// Two ports on one file stand for two programs: each opening has its own lock.
TEST_F(FilePortTest, APrintoutRunningInAnotherProgramIsWaitedForUpToTheTimeOut) {
  const fs::path path = dir_ / "out.prn";
  {
    SCOPED_TRACE("the other printout ends in time");
    FilePort first(path.string());
    WriteText(first, "first 1\r\n");
    FilePort second(path.string(), 10s);
    int waits = 0;
    second.OnWaitForAnotherProgram([&waits] { ++waits; });
    std::optional<PrinterFault> fault;
    std::thread printing([&] { fault = FaultOf(second, "second\r\n"); });
    // Gives the second port time to reach its wait, so the first port's next line is written while
    // the other is already waiting and must still come before "second".
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    WriteText(first, "first 2\r\n");
    first.Release();
    printing.join();
    EXPECT_FALSE(fault.has_value()) << fault->what();
    // The callback runs once for the whole wait, not once per attempt. The counter and the fault
    // are plain variables set on the other thread, so they are read only after the join.
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(ReadFile(path), "first 1\r\nfirst 2\r\nsecond\r\n");
    // Released, the first waits in its turn; the second releases when its program waits.
    second.Release();
    WriteText(first, "first 3\r\n");
    EXPECT_EQ(ReadFile(path), "first 1\r\nfirst 2\r\nsecond\r\nfirst 3\r\n");
  }
  {
    SCOPED_TRACE("the other printout outlasts the time-out");
    FilePort first(path.string());
    WriteText(first, "held\r\n");
    FilePort second(path.string(), 1s);
    const std::optional<PrinterFault> fault = FaultOf(second, "late\r\n");
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->error(), PrinterError::kTimeOut);
    EXPECT_EQ(fault->reason(), "another program has been printing to it for 1 s");
    // Searches for the late text instead of comparing the whole file, which still holds the lines
    // of the block above.
    EXPECT_EQ(ReadFile(path).find("late"), std::string::npos);
  }
}

TEST(FilePortTimeoutTest, TheEnvironmentSetsWholeSecondsAndAnythingElseMeansThirty) {
  struct Case {
    const char* value;
    std::chrono::seconds expected;
  };
  // Only "5" is taken as given. Unset, empty, zero, negative, fractional, too large and trailing
  // letters all give 30 s; "2x" is not read as 2.
  const Case kCases[] = {{nullptr, 30s}, {"", 30s},    {"5", 5s},      {"0", 30s},
                         {"-1", 30s},    {"1.5", 30s}, {"86401", 30s}, {"2x", 30s}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    if (c.value) {
      ::setenv("ICOSAHEDRAL_PRINTER_TIMEOUT", c.value, 1);
    } else {
      ::unsetenv("ICOSAHEDRAL_PRINTER_TIMEOUT");
    }
    EXPECT_EQ(FilePort::TimeoutFromEnvironment(), c.expected);
  }
  ::unsetenv("ICOSAHEDRAL_PRINTER_TIMEOUT");
}

}  // namespace
}  // namespace ico::terminal
