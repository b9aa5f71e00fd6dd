#pragma once

#include <string>
#include <vector>

namespace ico::print {

/// The two character pitches the printer is driven with.
enum class Pitch { kPica, kCondensed };  // 10 and 17.1 characters per inch

/// Characters per inch and the columns that fit the 8-inch line at that pitch.
double CharactersPerInch(Pitch pitch);
int LineColumns(Pitch pitch);

/// One printed line: the character in each column (blank where nothing was printed), and the
/// pitch its characters were printed in.
struct PrintedLine {
  std::string cells;
  Pitch pitch = Pitch::kPica;
};

/// One sheet as it leaves the printer: its lines from the top of the form, without the empty
/// lines at the bottom, and the form length in lines.
struct Page {
  std::vector<PrintedLine> lines;
  int form_lines = 66;
};

/// Takes pages one by one as the interpreter finishes them, so the input is never held whole.
class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual void AddPage(const Page& page) = 0;
};

}  // namespace ico::print
