#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer_port.h"
#include "platform/scripted_console.h"
#include "print/paper/escp_interpreter.h"
#include "print/paper/page.h"
#include "print/text_renderer.h"
#include "support/headless.h"
#include "support/program.h"

namespace ico::print::testing {

struct CollectedPages : PageSink {
  void AddPage(const Page& page) override { pages.push_back(page); }
  std::vector<Page> pages;
};

struct Rendered {
  std::vector<Page> pages;
  long skipped_codes = 0;
  bool truncated = false;
};

/// Runs the interpreter over the bytes, fed in one piece or in pieces of `piece` bytes.
inline Rendered Render(std::string_view bytes, std::size_t piece = 0) {
  CollectedPages sink;
  EscpInterpreter interpreter(sink);
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  if (piece == 0) piece = bytes.size() + 1;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    interpreter.Feed(std::span(data + at, std::min(piece, bytes.size() - at)));
  }
  interpreter.Finish();
  return {sink.pages, interpreter.skipped_codes(), interpreter.truncated()};
}

using PageLines = std::vector<std::string>;

/// The lines of a page with trailing blanks removed.
inline std::vector<std::string> Lines(const Page& page) {
  std::vector<std::string> lines;
  for (const PrintedLine& line : page.lines) {
    const std::size_t end = line.cells.find_last_not_of(' ');
    lines.push_back(end == std::string::npos ? "" : line.cells.substr(0, end + 1));
  }
  return lines;
}

/// Standard output of a shell command, and its exit status.
struct CommandResult {
  std::string output;
  int status = -1;
};

inline CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    result.output.append(buffer, count);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

/// A fresh directory under the build tree for one test's files.
inline std::filesystem::path ScratchDir(std::string_view name) {
  const std::filesystem::path dir =
      std::filesystem::path(ICO_BUILD_DIR) / "print_test_files" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

/// The printer bytes of one run of the program: run, dismiss the banner, then `keys`.
inline std::string ProgramPrintout(const std::vector<std::string>& keys) {
  platform::ScriptedConsole console;
  platform::MemoryPort port;
  console.Keys("1").Keys(" ");
  for (const std::string& k : keys) {
    if (k.size() > 1 && k.back() == '\n') {
      console.Line(k.substr(0, k.size() - 1));
    } else {
      console.Keys(k);
    }
  }
  EXPECT_TRUE(ico::support::RunWholeProgram(console, port));
  return port.text();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

/// Standard output of a command that must succeed.
inline std::string Shell(const std::string& command) {
  const CommandResult result = RunCommand(command);
  EXPECT_EQ(result.status, 0) << command;
  return result.output;
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// The pages of the text rendering, parted at the form feed lines.
inline std::vector<PageLines> TextPages(const std::string& text) {
  std::vector<PageLines> pages(1);
  for (const std::string& line : SplitLines(text)) {
    if (line == kPageSeparator) {
      pages.emplace_back();
    } else {
      pages.back().push_back(line);
    }
  }
  return pages;
}

/// A word pdftotext finds, with its box in points from the top left corner of its page.
struct Word {
  std::string text;
  double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};

inline std::string Unescaped(std::string text) {
  const std::pair<std::string, std::string> entities[] = {{"&lt;", "<"},    {"&gt;", ">"},
                                                          {"&quot;", "\""}, {"&apos;", "'"},
                                                          {"&#39;", "'"},   {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1)) {
      text.replace(at, entity.size(), character);
    }
  }
  return text;
}

/// The words of the PDF, or of one page of it, with their boxes (y grows down the page).
inline std::vector<Word> PdfWords(const std::filesystem::path& pdf, std::size_t page = 0) {
  const std::string pages =
      page == 0 ? "" : " -f " + std::to_string(page) + " -l " + std::to_string(page);
  const std::string html = Shell("pdftotext -bbox" + pages + " '" + pdf.string() + "' -");
  const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
      "yMax=\"([0-9.]+)\">([^<]*)</word>");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator();
       ++it) {
    words.push_back({Unescaped((*it)[5]), std::stod((*it)[1]), std::stod((*it)[3]),
                     std::stod((*it)[2]), std::stod((*it)[4])});
  }
  return words;
}

/// The height of one page of the PDF, in points.
inline double PdfPageHeight(const std::filesystem::path& pdf, std::size_t page) {
  const std::string info = Shell("pdfinfo -f " + std::to_string(page) + " -l " +
                                 std::to_string(page) + " '" + pdf.string() + "'");
  std::smatch m;
  EXPECT_TRUE(std::regex_search(info, m, std::regex("size:\\s+[0-9.]+ x ([0-9.]+) pts")));
  return m.empty() ? 0 : std::stod(m[1]);
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace ico::print::testing
