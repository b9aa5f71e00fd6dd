#include "print/page.h"

namespace ico::print {

double CharactersPerInch(Pitch pitch) { return pitch == Pitch::kPica ? 10.0 : 17.1; }

// 17.1 characters per inch would squeeze a 137th column onto the 8-inch line; the program's
// condensed printouts are 136 columns wide and 136 keeps the line inside a Letter sheet.
int LineColumns(Pitch pitch) { return pitch == Pitch::kPica ? 80 : 136; }

}  // namespace ico::print
