/*
 * Checks the printer error numbers and how a memory port fails once a set number of bytes has been
 * taken.
 */
#include "platform/printer_port.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ico::platform {
namespace {

void WriteText(PrinterPort& port, std::string_view text) {
  // Passes the length explicitly, so no terminating zero is sent and a zero byte inside the text
  // would get through.
  port.Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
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
    // The first write must end at or before the limit, as it stands outside the try block. A limit
    // of 4 then keeps "abc" and the "d" of the second write. Limits of 1 or 2 would not suit the
    // expected string, which assumes "abc" was written.
    if (c.after_bytes >= 3) WriteText(port, "abc");
    try {
      WriteText(port, "defgh");
      FAIL() << "no fault";
    } catch (const PrinterFault& fault) {
      EXPECT_EQ(fault.error(), c.error);
    }
    EXPECT_EQ(port.text(), std::string("abcdefgh").substr(0, c.after_bytes));
    // A further single byte must fail as well, so the fault does not clear itself after being
    // reported.
    EXPECT_THROW(WriteText(port, "i"), PrinterFault);
  }
}

TEST(MemoryPortTest, WritesUpToTheLimitSucceed) {
  MemoryPort port;
  // Three bytes fit exactly, and reaching the limit is no fault; the fourth byte raises it.
  port.InjectFault(PrinterError::kPaperOut, 3);
  WriteText(port, "ab");
  WriteText(port, "c");
  EXPECT_EQ(port.text(), "abc");
  EXPECT_THROW(WriteText(port, "d"), PrinterFault);
}

}  // namespace
}  // namespace ico::platform
