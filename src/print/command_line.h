#pragma once

#include <optional>
#include <span>
#include <string>

#include "print/page_choice.h"
#include "print/paper/sheet.h"

namespace ico::print {

/// What the renderer makes.
enum class Product { kPdf, kText, kIndex, kIcosahedron };

/// What the user asked for on the command line.
struct Request {
  Product product = Product::kPdf;
  std::string input = "LPT1.PRN";
  std::optional<std::string> output;  // -o; standard output for text and index without it
  std::optional<Paper> paper;         // --paper; the system's paper without it
  PageChoice choice;                  // --pages, --last
  bool page_numbers = false;          // --page-numbers
  std::optional<std::string> title;   // --title
};

/// The request, or a one-line message naming what is wrong; a printout PDF without -o is
/// named after the input (LPT1.PRN -> LPT1.pdf).
struct Parsed {
  std::optional<Request> request;
  std::string error;
  bool help = false;
  bool version = false;
};

Parsed ParseCommandLine(std::span<const char* const> arguments);

inline constexpr char kUsage[] =
    "usage: icosahedral-print [OPTIONS] [FILE]\n"
    "       icosahedral-print --icosahedron [--paper SIZE] [--title TEXT] -o OUT.pdf\n"
    "Renders the printer stream FILE (default LPT1.PRN) as the printer would have printed it:\n"
    "PDF pages (to -o OUT.pdf, else FILE with the extension .pdf), plain text, or an index.\n"
    "\n"
    "  --text             the pages as text, a form feed on a line of its own between pages\n"
    "  --index            one line per page: its number and its first printed line (not a rule)\n"
    "  -o FILE            write to FILE (text and index: standard output without it)\n"
    "  --pages LIST       only these pages of the whole stream, e.g. 80-82,100 or 120-\n"
    "  --last             only the last printout in FILE\n"
    "  --paper a4|letter  the PDF's sheet (default: the system's paper size, else a4)\n"
    "  --page-numbers     \"page n of N\" below the printed area of each PDF page\n"
    "  --title TEXT       the PDF's title (default: the name of FILE)\n"
    "  --icosahedron      draw the numbered icosahedron the element symbols refer to\n"
    "  --help, --version\n"
    "Exit status: 0 done, 1 cannot read or write, or nothing to render, 2 bad command line.\n";

}  // namespace ico::print
