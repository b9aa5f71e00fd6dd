/*
 * Collects text, numbers and control codes into one pending line and hands it to the port when the
 * line ends. The column is tracked alongside, so that items wrap and zones advance by the width in
 * force. Page settings are sent as control lines and remembered afterwards.
 */
#include "platform/printer.h"

#include <string>

#include "platform/number_format.h"

namespace ico::platform {

void Printer::Text(std::string_view text) {
  const int length = static_cast<int>(text.size());
  // At column 75 of 80, five characters still fit and six start a new line. An item longer than
  // the width goes out unsplit, and at column 0 no empty line precedes it.
  if (column_ > 0 && column_ + length > width_) LineEnd();
  Send(text);
  column_ += length;
}

void Printer::Number(double value) { Text(FormatNumber(value)); }

void Printer::Zone() {
  // The printer column counts sent characters from 0; zones are reckoned in 1-based columns.
  const int start = NextZoneStart(column_ + 1);
  // With width 80 the last zone used starts at column 57, since 71 + 14 = 85 reaches past the
  // width.
  if (start + kZoneWidth >= width_) {
    LineEnd();
    return;
  }
  // From column 5 the next zone starts at 15, so 9 blanks bring the count to 14.
  const int blanks = start - 1 - column_;
  Send(std::string(static_cast<std::size_t>(blanks), ' '));
  column_ += blanks;
}

void Printer::LineEnd() {
  Send("\r\n");
  port_.Write(line_);
  line_.clear();
  column_ = 0;
  port_.LineDone();
}

void Printer::ControlLine(std::initializer_list<std::uint8_t> codes) {
  Raw(codes);
  LineEnd();
}

void Printer::Raw(std::initializer_list<std::uint8_t> codes) {
  line_.insert(line_.end(), codes.begin(), codes.end());
  // Control codes take no room on paper; a tab is counted as the one column it stands for.
  for (std::uint8_t code : codes) {
    if (code == control::kTab) ++column_;
  }
}

void Printer::FormFeed() { ControlLine({control::kFormFeed}); }

void Printer::SetPageLength(int lines) {
  // The count travels as one byte, so it must lie within 0 to 255 to agree with the remembered
  // value.
  ControlLine({control::kEscape, control::kPageLength, static_cast<std::uint8_t>(lines)});
  page_length_ = lines;
}

void Printer::SetPerforationSkip(int lines) {
  ControlLine({control::kEscape, control::kSkipOver, static_cast<std::uint8_t>(lines)});
  perforation_skip_ = lines;
}

void Printer::CancelPerforationSkip() {
  ControlLine({control::kEscape, control::kNoSkipOver});
  perforation_skip_ = 0;
}

void Printer::Reset() {
  ControlLine({control::kEscape, control::kReset});
  page_length_ = kPowerOnPageLength;
  perforation_skip_ = 0;
}

void Printer::Send(std::string_view bytes) {
  line_.insert(line_.end(), bytes.begin(), bytes.end());
}

void PrinterSetupCondensed(Printer& printer, int perforation_skip) {
  printer.SetPageLength(kLinesPerPage);
  printer.SetPerforationSkip(perforation_skip);
  printer.SetWidth(kCondensedWidth);
  printer.ControlLine({control::kEscape, control::kShiftIn});
}

void PrinterSetupNormal(Printer& printer) {
  printer.SetWidth(kNormalWidth);
  // Reset comes before the skip because it sets the skip back to 0; afterwards a page holds 66 -
  // 10 = 56 printable lines.
  printer.Reset();
  printer.SetPerforationSkip(kPerforationSkip);
}

}  // namespace ico::platform
