#pragma once

#include <string>

#include "print/paper/sheet.h"

namespace ico::print {

/// The system's paper, found as Debian's libpaper finds it: $PAPERSIZE, else the first line
/// of the file named by $PAPERCONF or of /etc/papersize that is not a comment; A4 when none
/// names one. `note` says so when the name given is not a paper the renderer has.
struct SystemPaper {
  Paper paper = kA4;
  std::string note;
};
SystemPaper FindSystemPaper();

}  // namespace ico::print
