/*
 * Runs the scripted tour once to learn how much output it gives, then registers two benchmarks
 * under one name prefix: the tour itself and a bare copy of as many bytes, so that the table can
 * set one beside the other. The byte counts go into the lambdas by value, because the benchmarks
 * run after the registering function has returned.
 */
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "reference/tour.h"
#include "registry.h"

namespace ico::bench {

using reference::RunTour;
using reference::TourResult;

TourBytes RegisterTour() {
  const TourResult once = RunTour(ICO_DATA_DIR "/MTABLE.DTA");
  // Tested before anything is registered, since a run that stops early or beeps would be timed as
  // if it were the full tour.
  if (once.ending != shell::Ending::kQuit || once.beeps != 0) {
    throw std::runtime_error("the tour script no longer reaches the closing screen cleanly");
  }
  const TourBytes bytes{.screen_characters = once.screen_characters,
                        .printer_bytes = once.printer_bytes};
  const std::size_t total = bytes.screen_characters + bytes.printer_bytes;

  benchmark::RegisterBenchmark("headless tour/program", [bytes](benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RunTour(ICO_DATA_DIR "/MTABLE.DTA"));
    state.counters["screen_chars"] = static_cast<double>(bytes.screen_characters);
    state.counters["printer_bytes"] = static_cast<double>(bytes.printer_bytes);
  })->Unit(benchmark::kMillisecond);

  // The cost of merely moving the tour's output: one byte at a time, each store kept.
  benchmark::RegisterBenchmark(
      (std::string("headless tour/") + kByteCopy).c_str(),
      [total](benchmark::State& state) {
        std::vector<char> source(total, 'x');
        std::vector<char> target(total);
        for (auto _ : state) {
          for (std::size_t i = 0; i < total; ++i) {
            target[i] = source[i];
            benchmark::ClobberMemory();
          }
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
      })
      ->Unit(benchmark::kMillisecond);
  return bytes;
}

}  // namespace ico::bench
