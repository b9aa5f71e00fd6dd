#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "print/escp_interpreter.h"
#include "print/page.h"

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
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, count);
  const int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

/// A fresh directory under the build tree for one test's files.
inline std::filesystem::path ScratchDir(std::string_view name) {
  const std::filesystem::path dir = std::filesystem::path(ICO_BUILD_DIR) / "print_test_files" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace ico::print::testing
