#pragma once

#include <optional>
#include <span>
#include <string>

namespace ico::print {

/// What the user asked for on the command line.
struct Request {
  std::string input = "LPT1.PRN";
  std::optional<std::string> pdf;  // -o
  bool text = false;               // --text
  bool icosahedron = false;        // --icosahedron
};

/// The request, or a message naming what is wrong; a stream without -o or --text goes to a PDF
/// named after the input (LPT1.PRN -> LPT1.pdf).
struct Parsed {
  std::optional<Request> request;
  std::string error;
  bool help = false;
};

Parsed ParseCommandLine(std::span<const char* const> arguments);

inline constexpr char kUsage[] =
    "usage: icosahedral-print [FILE] [-o OUT.pdf] [--text]\n"
    "       icosahedral-print --icosahedron -o OUT.pdf\n"
    "Renders a raw printer stream (default LPT1.PRN) as the printer would have printed it:\n"
    "as PDF pages (-o), or as plain text on standard output (--text).\n";

}  // namespace ico::print
