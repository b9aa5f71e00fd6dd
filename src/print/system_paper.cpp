#include "print/system_paper.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace ico::print {
namespace {

std::string Trimmed(const std::string& text) {
  const char* const blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::optional<std::string> PaperName(std::string& source) {
  const char* variable = std::getenv("PAPERSIZE");
  if (variable != nullptr && *variable != '\0') {
    source = "PAPERSIZE";
    return Trimmed(variable);
  }
  const char* conf = std::getenv("PAPERCONF");
  source = conf != nullptr && *conf != '\0' ? conf : "/etc/papersize";
  std::ifstream file(source);
  for (std::string line; std::getline(file, line);) {
    line = Trimmed(line);
    if (!line.empty() && line[0] != '#') return line;
  }
  return std::nullopt;
}

}  // namespace

SystemPaper FindSystemPaper() {
  std::string source;
  const std::optional<std::string> name = PaperName(source);
  if (!name) return {};
  if (const std::optional<Paper> paper = PaperNamed(*name)) return {.paper = *paper};
  return {.note =
              source + " names the paper " + *name + ", which is not a4 or letter; printing on a4"};
}

}  // namespace ico::print
