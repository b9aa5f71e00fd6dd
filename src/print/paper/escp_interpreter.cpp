#include "print/paper/escp_interpreter.h"

#include <algorithm>

namespace ico::print {
namespace {

constexpr std::uint8_t kHorizontalTab = 9;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kFormFeed = 12;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kShiftIn = 15;  // SI: condensed
constexpr std::uint8_t kDc2 = 18;      // cancel condensed
constexpr std::uint8_t kEscape = 27;

constexpr int kMaxFormLines = 127;
constexpr int kMaxFormInches = 22;
constexpr int kLinesPerInch = 6;
constexpr std::size_t kMaxTabStops = 32;
constexpr int kDefaultTabPitch = 8;

bool IsBlank(const PrintedLine& line) {
  return line.cells.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

EscpInterpreter::EscpInterpreter(PageSink& sink) : sink_(sink) { PowerOnState(); }

void EscpInterpreter::Feed(std::span<const std::uint8_t> bytes) {
  for (const std::uint8_t byte : bytes) Byte(byte);
}

void EscpInterpreter::Finish() {
  if (state_ != State::kText) {
    truncated_ = true;
    state_ = State::kText;
  }
  if (page_has_print_) EjectPage();
}

void EscpInterpreter::Byte(std::uint8_t byte) {
  switch (state_) {
    case State::kText: break;
    case State::kEscape:
      state_ = State::kText;
      Escape(byte);
      return;
    case State::kPageLength:
      state_ = State::kText;
      if (byte == 0) {
        state_ = State::kPageLengthInches;  // ESC C NUL m: the length in inches
      } else if (byte <= kMaxFormLines) {
        // Setting the page length makes the current line the top of the form and cancels the
        // skip over the perforation; lines printed above it leave on a sheet of the old form.
        TopOfFormHere();
        form_lines_ = byte;
        skip_lines_ = 0;
        printout_opens_ = true;
      } else {
        ++skipped_codes_;
      }
      return;
    case State::kPageLengthInches:
      state_ = State::kText;
      if (byte >= 1 && byte <= kMaxFormInches) {
        TopOfFormHere();
        form_lines_ = byte * kLinesPerInch;
        skip_lines_ = 0;
        printout_opens_ = true;
      } else {
        ++skipped_codes_;
      }
      return;
    case State::kSkip:
      state_ = State::kText;
      if (byte >= 1 && byte < form_lines_) {
        skip_lines_ = byte;
      } else {
        ++skipped_codes_;  // a skip must leave at least one line to print on
      }
      return;
    case State::kTabStops:
      // The list ends at NUL or at a value that does not go beyond the previous stop.
      if (byte == 0 || (!tab_stops_.empty() && byte <= tab_stops_.back())) {
        state_ = State::kText;
      } else if (tab_stops_.size() < kMaxTabStops) {
        tab_stops_.push_back(byte);
      }
      return;
  }

  switch (byte) {
    case kHorizontalTab: HorizontalTab(); return;
    case kLineFeed: LineFeed(); return;
    case kFormFeed: EjectPage(); return;
    case kCarriageReturn: column_ = 0; return;
    case kShiftIn: pitch_ = Pitch::kCondensed; return;
    case kDc2: pitch_ = Pitch::kPica; return;
    case kEscape: state_ = State::kEscape; return;
    default: break;
  }
  if (byte >= 0x20 && byte < 0x7f) {
    Print(static_cast<char>(byte));
  } else {
    ++skipped_codes_;
  }
}

void EscpInterpreter::Escape(std::uint8_t code) {
  switch (code) {
    case '@':
      TopOfFormHere();
      PowerOnState();
      printout_opens_ = true;
      return;
    case 'C': state_ = State::kPageLength; return;
    case 'N': state_ = State::kSkip; return;
    case 'O': skip_lines_ = 0; return;
    case 'D':
      tab_stops_.clear();
      state_ = State::kTabStops;
      return;
    case kShiftIn: pitch_ = Pitch::kCondensed; return;
    default: ++skipped_codes_; return;
  }
}

Pitch EscpInterpreter::LinePitch() const {
  return line_has_print_ ? page_.lines[static_cast<std::size_t>(line_)].pitch : pitch_;
}

void EscpInterpreter::Print(char character) {
  // A full line buffer is printed and the paper moves on, as the printer does by itself.
  if (column_ >= LineColumns(LinePitch())) LineFeed();
  if (character != ' ') {
    if (page_.lines.size() <= static_cast<std::size_t>(line_)) {
      page_.lines.resize(static_cast<std::size_t>(line_) + 1);
    }
    PrintedLine& line = page_.lines[static_cast<std::size_t>(line_)];
    if (!line_has_print_) {
      line.pitch = pitch_;
      line_has_print_ = true;
    }
    const auto column = static_cast<std::size_t>(column_);
    if (line.cells.size() <= column) line.cells.resize(column + 1, ' ');
    line.cells[column] = character;  // a later character overprints; a blank never erases
    page_has_print_ = true;
  }
  ++column_;
}

void EscpInterpreter::HorizontalTab() {
  const auto next = std::upper_bound(tab_stops_.begin(), tab_stops_.end(), column_);
  // Without a further stop inside the line the tab does nothing.
  if (next != tab_stops_.end() && *next < LineColumns(LinePitch())) column_ = *next;
}

void EscpInterpreter::LineFeed() {
  ++line_;
  column_ = 0;
  line_has_print_ = false;
  if (line_ >= form_lines_ - skip_lines_) EjectPage();
}

void EscpInterpreter::EjectPage() {
  while (!page_.lines.empty() && IsBlank(page_.lines.back())) page_.lines.pop_back();
  // A printout is the run of pages from one set-up to the next; a set-up followed by no page
  // opens none.
  if (printout_opens_) {
    ++printout_;
    printout_opens_ = false;
  }
  page_.form_lines = form_lines_;
  page_.skip_lines = skip_lines_;
  page_.number = ++pages_;
  page_.printout = printout_;
  sink_.AddPage(page_);
  page_.lines.clear();
  line_ = 0;
  column_ = 0;
  line_has_print_ = false;
  page_has_print_ = false;
}

void EscpInterpreter::TopOfFormHere() {
  // Lines printed above the new top of form belong to a sheet of their own; lines only fed
  // there leave nothing on paper.
  if (page_has_print_) {
    EjectPage();
    return;
  }
  page_.lines.clear();
  line_ = 0;
  line_has_print_ = false;
}

void EscpInterpreter::PowerOnState() {
  form_lines_ = kPowerOnFormLines;
  skip_lines_ = 0;
  pitch_ = Pitch::kPica;
  tab_stops_.clear();
  for (int stop = kDefaultTabPitch; stop < LineColumns(Pitch::kCondensed);
       stop += kDefaultTabPitch) {
    tab_stops_.push_back(stop);
  }
}

}  // namespace ico::print
