#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/output.h"
#include "platform/printer_port.h"

namespace ico::platform {

/// The line printer: a printer column (0 after each line end) and a line width that starts at
/// 80 and, once set, stays in force for the rest of the run.
class Printer : public Output {
 public:
  explicit Printer(PrinterPort& port) : port_(port) {}

  void Text(std::string_view text) override;
  void Number(double value) override;
  /// Sends blanks up to the next zone, or ends the line when that zone would not fit the width.
  void Zone() override;
  /// Carriage return and line feed.
  void LineEnd() override;

  /// Sends control bytes as a printer line of their own (the codes, then a line end).
  void ControlLine(std::initializer_list<std::uint8_t> codes);
  /// Sends bytes without a line end (tab stops, tab); only a tab (9) moves the column, by one.
  void Raw(std::initializer_list<std::uint8_t> codes);
  /// The code 12 as a line of its own.
  void FormFeed();

  void SetWidth(int width) { width_ = width; }
  int width() const { return width_; }
  int column() const { return column_; }

 private:
  void Send(std::string_view bytes);

  PrinterPort& port_;
  int width_ = 80;
  int column_ = 0;
};

/// Page length 66, skip 10 over the perforation, width 136, condensed print.
void PrinterSetupCondensed(Printer& printer);
/// Width 80, printer reset, skip 10 over the perforation.
void PrinterSetupNormal(Printer& printer);

}  // namespace ico::platform
