#pragma once

#include <string>
#include <vector>

namespace ico::print {

/// The form length in lines the printer has at power-on and after ESC @ (11 inches at 6 lines
/// an inch), until ESC C sets another.
inline constexpr int kPowerOnFormLines = 66;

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
/// lines at the bottom; the form length and the skip over the perforation in force, in lines;
/// its number in the stream and the number of the printout it belongs to, both from 1.
struct Page {
  std::vector<PrintedLine> lines;
  int form_lines = kPowerOnFormLines;
  int skip_lines = 0;
  int number = 0;
  int printout = 0;

  /// The lines the printer prints on before it skips to the next form.
  int PrintableLines() const { return form_lines - skip_lines; }
};

/// The page's first printed line that is more than a rule of dashes, equals signs,
/// underscores or stars (the first rule on a page of rules only), without its leading and
/// trailing blanks; empty for a blank sheet.
std::string PageCaption(const Page& page);

/// Takes pages one by one as the interpreter finishes them, so the input is never held whole.
class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual void AddPage(const Page& page) = 0;
};

}  // namespace ico::print
