/*
 * Prints how long each computation takes over all its requests and whether its slowest request
 * stays within the key-press limit, followed by the headless tour. Times are found by rebuilding
 * the names used at registration, and a benchmark without a time shows a dash instead of a number.
 */
#include "key_press_table.h"

#include <unistd.h>

#include <optional>

namespace ico::bench {
namespace {

// A key press must never wait on a computation: the slowest request stays well under this on
// this machine, leaving room for the browser build, which runs 1.5-3 times slower.
constexpr double kKeyPressLimitSeconds = 1e-3;

// Keeps a benchmark that did not run, for instance because a filter left it out, distinct from one
// that took zero seconds.
std::optional<double> Find(const std::map<std::string, double>& seconds, const std::string& name) {
  const auto it = seconds.find(name);
  if (it == seconds.end()) return std::nullopt;
  return it->second;
}

// Seconds become microseconds with one decimal: 0.0000123 gives "12.3 us".
std::string Micro(std::optional<double> s) {
  if (!s) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f us", *s * 1e6);
  return text;
}

}  // namespace

void PrintKeyPressTable(const std::map<std::string, double>& seconds,
                        const std::vector<Computation>& computations, const TourBytes& tour,
                        std::FILE* out) {
  std::fprintf(out,
               "\nThis run (CPU time per iteration, median of the repetitions; %ld cores "
               "online)\n\n",
               sysconf(_SC_NPROCESSORS_ONLN));
  std::fprintf(out, "%-27s %8s %12s %12s %21s  %s\n", "computation", "requests", "plain, all",
               "program, all", "slowest request", "under 1 ms");
  for (const Computation& c : computations) {
    const auto plain = Find(seconds, c.name + "/" + kPlain);
    const auto program = Find(seconds, c.name + "/" + kProgram);
    const auto slowest = Find(seconds, c.name + "/" + kSlowest);
    char request[48];
    // Puts the time and the request's number in one column, as in "12.3 us (#61)".
    std::snprintf(request, sizeof request, "%s (#%d)", Micro(slowest).c_str(), c.slowest);
    // The comparison is strict, so exactly 1 ms prints NO.
    std::fprintf(out, "%-27s %8d %12s %12s %21s  %s\n", c.name.c_str(), c.requests,
                 Micro(plain).c_str(), Micro(program).c_str(), request,
                 !slowest                           ? "-"
                 : *slowest < kKeyPressLimitSeconds ? "yes"
                                                    : "NO");
  }

  const auto run = Find(seconds, "headless tour/program");
  const auto copy = Find(seconds, std::string("headless tour/") + kByteCopy);
  const std::size_t total = tour.screen_characters + tour.printer_bytes;
  std::fprintf(out,
               "\nheadless tour, launcher to closing screen: %s for %zu screen characters + "
               "%zu printer bytes\n",
               Micro(run).c_str(), tour.screen_characters, tour.printer_bytes);
  std::fprintf(out, "copying those %zu bytes one at a time:      %s", total, Micro(copy).c_str());
  // The ratio needs both times, and a copy time above zero to divide by.
  if (run && copy && *copy > 0) std::fprintf(out, "  (tour / copy = %.1f)", *run / *copy);
  std::fprintf(out, "\n");
}

}  // namespace ico::bench
