#include "print/system_paper.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace ico::print {
namespace {

std::string Trimmed(const std::string& text) {
  const char* const blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  return first == std::string::npos ? ""
                                    : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

// A paper file names a paper in a line or two; what lies past this is not read, so that a
// device (PAPERCONF=/dev/zero) or a huge file costs no more than a small one.
constexpr std::size_t kPaperFileBytes = 4096;
// A name this long is no paper's; the note shows its start.
constexpr std::size_t kShownNameBytes = 40;

std::string FileStart(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string start(kPaperFileBytes, '\0');
  file.read(start.data(), static_cast<std::streamsize>(start.size()));
  start.resize(static_cast<std::size_t>(file.gcount()));
  return start;
}

std::optional<std::string> PaperName(std::string& source) {
  const char* variable = std::getenv("PAPERSIZE");
  if (variable != nullptr && *variable != '\0') {
    source = "PAPERSIZE";
    return Trimmed(variable);
  }
  const char* conf = std::getenv("PAPERCONF");
  source = conf != nullptr && *conf != '\0' ? conf : "/etc/papersize";
  std::istringstream file(FileStart(source));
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
  const std::string shown =
      name->size() > kShownNameBytes ? name->substr(0, kShownNameBytes) + "..." : *name;
  return {.note =
              source + " names the paper " + shown + ", which is not a4 or letter; printing on a4"};
}

}  // namespace ico::print
