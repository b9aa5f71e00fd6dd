#include "print/command_line.h"

#include <filesystem>
#include <string_view>

namespace ico::print {

Parsed ParseCommandLine(std::span<const char* const> arguments) {
  Request request;
  bool have_input = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "-h" || argument == "--help") return {.help = true};
    if (argument == "--text") {
      request.text = true;
    } else if (argument == "--icosahedron") {
      request.icosahedron = true;
    } else if (argument == "-o") {
      if (i + 1 == arguments.size()) return {.error = "-o needs the name of the PDF to write"};
      request.pdf = arguments[++i];
    } else if (argument.size() > 1 && argument[0] == '-') {
      return {.error = "unknown option " + std::string(argument)};
    } else if (have_input) {
      return {.error = "only one input file, please (got " + request.input + " and " + std::string(argument) + ")"};
    } else {
      request.input = argument;
      have_input = true;
    }
  }
  if (request.icosahedron) {
    if (have_input || request.text) return {.error = "--icosahedron draws from built-in coordinates and takes only -o"};
    if (!request.pdf) return {.error = "--icosahedron needs -o OUT.pdf"};
  } else if (!request.pdf && !request.text) {
    request.pdf = std::filesystem::path(request.input).replace_extension(".pdf").string();
  }
  return {.request = request};
}

}  // namespace ico::print
