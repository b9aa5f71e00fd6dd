#include "features/multiplication/printer_setup.h"

namespace ico::features::multiplication {

void SendPageSetup(platform::Printer& printer) {
  printer.ControlLine({27, 'C', 'B'});  // ESC C B: page length 66 lines
  printer.ControlLine({27, 'N', 5});    // ESC N 5: skip 5 lines over the perforation
  printer.SetWidth(136);
  printer.ControlLine({27, 15});  // ESC SI: condensed print
}

}  // namespace ico::features::multiplication
