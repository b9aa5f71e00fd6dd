#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ico::support {

/// How a run of icosahedral-tables ended: its exit status (-1 when it did not exit) and what
/// it wrote on standard output and standard error.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

/// The program with `arguments` (shell words) in `folder`, without $ICOSAHEDRAL_DATA unless
/// `environment` sets it.
inline Outcome Tables(const std::string& arguments, const std::string& folder = ICO_DATA_DIR,
                      const std::string& environment = "") {
  // CTest runs the tests side by side: each run has a standard error file of its own.
  static int runs = 0;
  const std::string err_file = std::string(ICO_BUILD_DIR) + "/tables_cli_stderr_" +
                               std::to_string(getpid()) + "_" + std::to_string(++runs) + ".txt";
  const std::string command = "cd '" + folder + "' && env -u ICOSAHEDRAL_DATA " + environment +
                              " '" ICO_TABLES_BINARY "' " + arguments + " 2>'" + err_file + "'";
  Outcome run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, count);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(err_file);
  std::stringstream err;
  err << in.rdbuf();
  run.err = err.str();
  std::filesystem::remove(err_file);
  return run;
}

/// Text as it reads before the wrapping: a line break followed by the blanks that indent the
/// continued line is one blank.
inline std::string Unwrapped(const std::string& text) {
  std::string joined;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && i + 1 < text.size() && text[i + 1] == ' ') {
      joined += ' ';
      while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
    } else {
      joined += text[i];
    }
  }
  return joined;
}

}  // namespace ico::support
