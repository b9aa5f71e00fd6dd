// The benchmarks of every computation, the plain reference beside the program, and the
// headless tour; ends with a table of what one key press waits for, measured in this run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "key_press_table.h"
#include "registry.h"

namespace {

// Shows the runs as usual and keeps the CPU seconds per iteration of each benchmark: the
// median of its repetitions when there are several, else its one run.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      const std::string& name = run.run_name.function_name;
      const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      if (run.run_type == Run::RT_Aggregate) {
        if (run.aggregate_name != "median") continue;
        seconds_[name] = seconds;
        medians_.insert(name);
      } else if (medians_.count(name) == 0) {
        seconds_[name] = seconds;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  const std::map<std::string, double>& seconds() const { return seconds_; }

 private:
  std::map<std::string, double> seconds_;
  std::set<std::string> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::vector<ico::bench::Computation> computations = ico::bench::RegisterComputations();
  const ico::bench::TourBytes tour = ico::bench::RegisterTour();

  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  ico::bench::PrintKeyPressTable(reporter.seconds(), computations, tour, stdout);
  return 0;
}
