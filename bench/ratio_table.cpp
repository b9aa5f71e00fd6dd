/*
 * Prints how the measured program times compare with their floors and with the plain reference,
 * and judges the ratios against fixed limits. Each row is joined to the run's times by name, so a
 * row whose benchmarks did not run shows dashes. A missed limit changes only the printed word;
 * nothing is returned to the caller.
 */
#include "ratio_table.h"

#include <unistd.h>

#include <optional>
#include <vector>

namespace ico::bench {
namespace {

// The name must match the registered one exactly, group suffix included. The program may take at
// most program_floor_limit times its floor. The plain reference must take at least
// plain_program_minimum times as long as the program; without a minimum that ratio is printed with
// no verdict.
struct Row {
  std::string computation;
  double program_floor_limit;
  std::optional<double> plain_program_minimum;
};

// Ih is the larger group: there the conjugate, normality and coset runs must come closest to
// their floors, and the conjugate and normality runs must clearly beat the plain scans.
const std::vector<Row> kRows = {
    {"LoadTables", 3, std::nullopt},
    {"centralizers I", 3, std::nullopt},
    {"centralizers Ih", 3, std::nullopt},
    {"normalizers I", 3, std::nullopt},
    {"normalizers Ih", 3, std::nullopt},
    {"normal subgroups I", 3, std::nullopt},
    {"normal subgroups Ih", 1.5, 10},
    {"conjugates I", 3, std::nullopt},
    {"conjugates Ih", 1.5, 10},
    {"cosets I", 3, std::nullopt},
    {"cosets Ih", 1.5, std::nullopt},
    {"matrices and permutations", 3, std::nullopt},
};

// An absent name gives no value rather than zero, so it cannot enter a ratio.
std::optional<double> Find(const std::map<std::string, double>& seconds, const std::string& name) {
  const auto it = seconds.find(name);
  if (it == seconds.end()) return std::nullopt;
  return it->second;
}

// A missing time becomes a dash, which keeps the columns aligned.
std::string Micro(std::optional<double> s) {
  if (!s) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f us", *s * 1e6);
  return text;
}

std::string Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

void PrintRatioTable(const std::map<std::string, double>& seconds, const TourBytes& tour,
                     std::FILE* out) {
  std::fprintf(out, "\nRatios of this run (CPU time per iteration, median of the repetitions; "
                    "%ld cores online)\n\n",
               sysconf(_SC_NPROCESSORS_ONLN));
  std::fprintf(out, "%-27s %11s %11s %11s  %-22s %-22s\n", "computation", "plain", "program",
               "floor", "program/floor", "plain/program");
  for (const Row& row : kRows) {
    const auto plain = Find(seconds, row.computation + "/" + kPlain);
    const auto program = Find(seconds, row.computation + "/" + kProgram);
    const auto floor = Find(seconds, row.computation + "/" + kFloor);
    std::string over_floor = "-";
    std::string over_program = "-";
    // Without both times, or with a floor of zero, the dash stays and no division is made.
    if (program && floor && *floor > 0) {
      const double ratio = *program / *floor;
      char text[64];
      // A ratio of 2.5 against a limit of 3 prints "2.50 (<= 3.0 met)". The verdict uses the
      // unrounded ratio, so 1.504 shows as 1.50 and still misses a limit of 1.5.
      std::snprintf(text, sizeof text, "%6.2f (<= %.1f %s)", ratio, row.program_floor_limit,
                    Verdict(ratio <= row.program_floor_limit).c_str());
      over_floor = text;
    }
    // This ratio does not depend on the floor and is shown even when the floor was not measured.
    if (plain && program && *program > 0) {
      const double ratio = *plain / *program;
      char text[64];
      if (row.plain_program_minimum) {
        // Here larger is better: 12.4 against a minimum of 10 prints "12.40 (>= 10 met)".
        std::snprintf(text, sizeof text, "%6.2f (>= %.0f %s)", ratio, *row.plain_program_minimum,
                      Verdict(ratio >= *row.plain_program_minimum).c_str());
      } else {
        std::snprintf(text, sizeof text, "%6.2f", ratio);
      }
      over_program = text;
    }
    std::fprintf(out, "%-27s %11s %11s %11s  %-22s %-22s\n", row.computation.c_str(),
                 Micro(plain).c_str(), Micro(program).c_str(), Micro(floor).c_str(),
                 over_floor.c_str(), over_program.c_str());
  }

  // The tour has no row in the list above; its yardstick is the time to copy as many bytes as it
  // puts out.
  const auto run = Find(seconds, "headless tour/program");
  const auto copy = Find(seconds, std::string("headless tour/") + kByteCopy);
  const std::size_t total = tour.screen_characters + tour.printer_bytes;
  std::fprintf(out, "\nheadless tour, launcher to closing screen: %s for %zu screen characters + "
                    "%zu printer bytes\n",
               Micro(run).c_str(), tour.screen_characters, tour.printer_bytes);
  std::fprintf(out, "copying those %zu bytes one at a time:      %s", total, Micro(copy).c_str());
  if (run && copy && *copy > 0) std::fprintf(out, "  (tour / copy = %.1f)", *run / *copy);
  std::fprintf(out, "\n");
}

}  // namespace ico::bench
