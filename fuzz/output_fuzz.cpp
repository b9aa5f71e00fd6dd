// Any sequence of screen and printer operations keeps the cursor on the screen, leaves row 25
// to explicit placing, and ends every printer line at column 0.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/printer.h"
#include "platform/printer_port.h"
#include "platform/screen.h"

namespace {

using ico::platform::Printer;
using ico::platform::Screen;

// Hands out the input bytes in order; zeros once they are used up.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  std::int32_t Int() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Next();
    return static_cast<std::int32_t>(value);
  }
  // A small value most of the time, any 32-bit value now and then.
  int Coordinate() { return Next() % 8 == 0 ? Int() : Next() % 40 - 5; }
  double Value() {
    switch (Next() % 4) {
      case 0: return static_cast<double>(static_cast<std::int16_t>(Int()));
      case 1: {
        const std::uint32_t bits = static_cast<std::uint32_t>(Int());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;  // NaN and infinities included
      }
      default: return Next();
    }
  }
  std::string Text() {
    std::size_t length = Next();
    if (length > 200) length += Next();  // items longer than a screen line, now and then
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>(' ' + Next() % 95);
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  Screen screen;
  ico::platform::MemoryPort port;
  Printer printer(port);
  bool row_25_placed = false;  // row 25 may hold text only after an explicit Locate there

  while (!in.empty()) {
    switch (in.Next() % 14) {
      case 0: screen.Text(in.Text()); break;
      case 1: screen.Number(in.Value()); break;
      case 2: screen.Zone(); break;
      case 3:
        screen.LineEnd();
        Check(screen.Column() == 1);
        break;
      case 4: {
        const int row = in.Coordinate(), column = in.Coordinate();
        screen.Locate(row, column);
        Check(screen.Row() == std::clamp(row, 1, Screen::kRows));
        Check(screen.Column() == std::clamp(column, 1, Screen::kColumns));
        row_25_placed = row_25_placed || screen.Row() == Screen::kRows;
        break;
      }
      case 5: screen.EraseBack(); break;
      case 6:
        screen.Clear();
        Check(screen.Row() == 1 && screen.Column() == 1);
        row_25_placed = false;
        break;
      case 7: printer.SetWidth(in.Next() % 2 == 0 ? 80 : 136); break;
      case 8: printer.Text(in.Text()); break;
      case 9: printer.Number(in.Value()); break;
      case 10: printer.Zone(); break;
      case 11:
        printer.LineEnd();
        Check(printer.column() == 0);
        Check(port.bytes().size() >= 2 && port.bytes().end()[-2] == '\r' &&
              port.bytes().back() == '\n');
        break;
      case 12:
        printer.ControlLine({27, in.Next()});
        Check(printer.column() == 0);
        break;
      case 13:
        printer.FormFeed();
        Check(printer.column() == 0);
        break;
    }
    Check(screen.Row() >= 1 && screen.Row() <= Screen::kRows);
    Check(screen.Column() >= 1 && screen.Column() <= Screen::kColumns);
    Check(row_25_placed || screen.RowText(Screen::kRows) == std::string(Screen::kColumns, ' '));
    Check(printer.column() >= 0);
    if (port.bytes().size() > (1u << 16)) port.clear();
  }
  return 0;
}
