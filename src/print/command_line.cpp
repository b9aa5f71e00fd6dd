/*
 * Turns the arguments after the program name into a Request in two stages. One loop reads them
 * left to right and stores each option; the checks after it judge combinations, which can only be
 * known once everything has been read. The first fault, --help or --version returns at once, so
 * nothing behind it is examined.
 */
#include "print/command_line.h"

#include <filesystem>
#include <string>
#include <string_view>

#include "print/pdf/pdf_document.h"

namespace ico::print {
namespace {

// Leaves `request` empty, which is how main recognizes a failure and exits with 2.
Parsed Error(std::string message) { return {.error = std::move(message)}; }

// An option added here also needs its own branch in the loop, because the last branch there treats
// whatever is left as --pages.
bool TakesValue(std::string_view option) {
  return option == "-o" || option == "--paper" || option == "--pages" || option == "--title";
}

}  // namespace

Parsed ParseCommandLine(std::span<const char* const> arguments) {
  Request request;
  bool have_input = false, text = false, index = false, icosahedron = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    // A value comes as the next argument, or after '=' in the same one (--paper=a4).
    std::optional<std::string_view> attached;
    // The split is at the first '=', so --title=a=b gives the title "a=b". A single dash is not
    // split: -o=x ends as an unknown option.
    if (argument.starts_with("--") && argument.find('=') != std::string_view::npos) {
      attached = argument.substr(argument.find('=') + 1);
      argument = argument.substr(0, argument.find('='));
    }
    if (attached && !TakesValue(argument)) return Error(std::string(argument) + " takes no value");

    // These results carry no request either, so main has to test both flags before it looks for
    // one.
    if (argument == "-h" || argument == "--help") return {.help = true};
    if (argument == "--version") return {.version = true};
    if (argument == "--text") {
      text = true;
    } else if (argument == "--index") {
      index = true;
    } else if (argument == "--icosahedron") {
      icosahedron = true;
    } else if (argument == "--last") {
      request.choice.last_printout = true;
    } else if (argument == "--page-numbers") {
      request.page_numbers = true;
    } else if (TakesValue(argument)) {
      if (!attached && i + 1 == arguments.size())
        return Error(std::string(argument) + " needs a value");
      // The next argument is consumed even if it starts with a dash: "-o --text" writes to a file
      // named --text.
      const std::string_view value = attached ? *attached : arguments[++i];
      if (argument == "-o") {
        request.output = std::string(value);
      } else if (argument == "--title") {
        if (value.size() > kLongestPdfText) {
          return Error("--title takes at most " + std::to_string(kLongestPdfText) + " bytes (got " +
                       std::to_string(value.size()) + ")");
        }
        request.title = std::string(value);
      } else if (argument == "--paper") {
        request.paper = PaperNamed(value);
        if (!request.paper) return Error("unknown paper " + std::string(value) + " (a4 or letter)");
      } else {
        const auto ranges = ParsePageRanges(value);
        if (!ranges)
          return Error("--pages takes page numbers and ranges such as 80-82,100, not " +
                       std::string(value));
        // A repeated --pages replaces the earlier list instead of adding to it.
        request.choice.ranges = *ranges;
      }
    } else if (argument.size() > 1 && argument[0] == '-') {
      // A lone "-" is too short for this branch and becomes the input name.
      return Error("unknown option " + std::string(argument) + " (see --help)");
    } else if (have_input) {
      return Error("only one input file, please (got " + request.input + " and " +
                   std::string(argument) + ")");
    } else {
      request.input = argument;
      have_input = true;
    }
  }

  // The flags add up as 0 or 1, so --text --index makes 2 and is refused, while --text twice stays
  // 1.
  if (text + index + icosahedron > 1)
    return Error("choose one of --text, --index and --icosahedron");
  request.product = text          ? Product::kText
                    : index       ? Product::kIndex
                    : icosahedron ? Product::kIcosahedron
                                  : Product::kPdf;
  if (icosahedron) {
    // Tests have_input because request.input is never empty by default.
    if (have_input || !request.choice.TakesEveryPage() || request.page_numbers) {
      return Error(
          "--icosahedron draws from built-in coordinates and takes only -o, --paper and --title");
    }
    if (!request.output) return Error("--icosahedron needs -o OUT.pdf");
  }
  const bool pdf = request.product == Product::kPdf || request.product == Product::kIcosahedron;
  if (!pdf && (request.paper || request.page_numbers || request.title)) {
    return Error(
        "--paper, --page-numbers and --title shape a PDF; they do not apply to --text or --index");
  }
  if (request.product == Product::kPdf && !request.output) {
    // Only the extension changes, so out/LPT1.PRN becomes out/LPT1.pdf, in the input's folder.
    request.output = std::filesystem::path(request.input).replace_extension(".pdf").string();
  }
  return {.request = request};
}

}  // namespace ico::print
