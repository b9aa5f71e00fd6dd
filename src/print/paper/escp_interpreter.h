#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "print/paper/page.h"

namespace ico::print {

/// The paper side of a 9-pin Epson-style printer: takes the raw byte stream in pieces and hands
/// each finished page to the sink. It understands ESC @, ESC C n, ESC N n, ESC O, SI, ESC SI, DC2,
/// ESC D ... NUL, HT, CR, LF and FF; every other control code is skipped and counted.
/// Pages are numbered from 1; a page length (ESC C) or a reset (ESC @) opens a new printout,
/// and pages before the first of them form the first printout.
class EscpInterpreter {
 public:
  explicit EscpInterpreter(PageSink& sink);

  void Feed(std::span<const std::uint8_t> bytes);
  /// Ends the input: the page in the printer comes out if anything is printed on it.
  void Finish();

  /// Control codes and bytes the interpreter did not act on.
  long skipped_codes() const { return skipped_codes_; }
  /// True when the input ended inside an escape sequence.
  bool truncated() const { return truncated_; }

 private:
  enum class State { kText, kEscape, kPageLength, kPageLengthInches, kSkip, kTabStops };

  void Byte(std::uint8_t byte);
  void Escape(std::uint8_t code);
  void Print(char character);
  void HorizontalTab();
  void LineFeed();
  void EjectPage();
  void TopOfFormHere();
  void PowerOnState();
  Pitch LinePitch() const;

  PageSink& sink_;
  State state_ = State::kText;

  int form_lines_ = kPowerOnFormLines;
  int skip_lines_ = 0;
  Pitch pitch_ = Pitch::kPica;
  std::vector<int> tab_stops_;  // 0-based columns, ascending

  Page page_;
  int line_ = 0;    // 0-based from the top of the form
  int column_ = 0;  // 0-based
  bool line_has_print_ = false;
  bool page_has_print_ = false;

  int pages_ = 0;
  int printout_ = 0;
  bool printout_opens_ = true;

  long skipped_codes_ = 0;
  bool truncated_ = false;
};

}  // namespace ico::print
