#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/output.h"
#include "platform/printer_port.h"

namespace ico::platform {

/// The printer's control bytes and the paper they set up.
namespace control {
inline constexpr std::uint8_t kEscape = 27;
inline constexpr std::uint8_t kShiftIn = 15;  // ESC SI: condensed print
inline constexpr std::uint8_t kFormFeed = 12;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kPageLength = 'C';  // ESC C n: n lines a page
inline constexpr std::uint8_t kSkipOver = 'N';    // ESC N n: skip n lines over the perforation
inline constexpr std::uint8_t kReset = '@';       // ESC @: printer reset
inline constexpr std::uint8_t kNoSkipOver = 'O';  // ESC O: cancel the skip over the perforation
inline constexpr std::uint8_t kTabStops = 'D';    // ESC D n1 n2 ... NUL: set the tab stops
}  // namespace control

/// The page length the program sets for its printouts.
inline constexpr int kLinesPerPage = 66;
/// The printer's own page length at power-on, which ESC @ restores.
inline constexpr int kPowerOnPageLength = 66;
/// The skip over the perforation of most printouts, and the shorter one of the multiplication
/// printouts (the numbering scheme and the tables).
inline constexpr int kPerforationSkip = 10;
inline constexpr int kShortPerforationSkip = 5;
inline constexpr int kCondensedWidth = 136;
inline constexpr int kNormalWidth = 80;

/// The line printer: a printer column (0 after each line end) and a line width that starts at
/// 80 and, once set, stays in force for the rest of the run. Each line goes to the port whole,
/// in one write at its end, so that another program appending to the same file can place its
/// lines only between this one's.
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

  /// The paper set-up, each sent as a control line and remembered, so that a printout can
  /// tell how many lines a page holds and put back what it changes.
  void SetPageLength(int lines);
  void SetPerforationSkip(int lines);
  void CancelPerforationSkip();
  /// ESC @: the printer's power-on state, its own page length without a skip.
  void Reset();
  int page_length() const { return page_length_; }
  int perforation_skip() const { return perforation_skip_; }
  /// The lines a page holds above the skip over the perforation.
  int PrintableLines() const { return page_length_ - perforation_skip_; }

 private:
  void Send(std::string_view bytes);

  PrinterPort& port_;
  std::vector<std::uint8_t> line_;  // the line so far, sent at its end
  int width_ = kNormalWidth;
  int column_ = 0;
  int page_length_ = kPowerOnPageLength;
  int perforation_skip_ = 0;
};

/// Page length 66, a skip over the perforation (10 lines unless said), width 136, condensed.
void PrinterSetupCondensed(Printer& printer, int perforation_skip = kPerforationSkip);
/// Width 80, printer reset, skip 10 over the perforation.
void PrinterSetupNormal(Printer& printer);

}  // namespace ico::platform
