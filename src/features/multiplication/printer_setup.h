#pragma once

#include "platform/printer.h"

namespace ico::features::multiplication {

/// The set-up both multiplication printouts begin with: 66-line pages, a skip of 5 lines over
/// the perforation, a line width of 136 (no bytes, it governs later line breaks and zones) and
/// condensed print.
void SendPageSetup(platform::Printer& printer);

}  // namespace ico::features::multiplication
