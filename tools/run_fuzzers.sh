#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on a copy of its seed
# corpus (the repository is never written). Fails on any crash, leak, time-out or sanitizer
# report; the failing input is left in build-fuzz/artifacts/ to be added to the seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${ICO_FUZZ_SECONDS:-60}
build=${ICO_FUZZ_BUILD:-build-fuzz}
targets=(number_parser_fuzz mtable_reader_fuzz output_fuzz computations_fuzz exact_number_fuzz)

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DICO_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 4 --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"

status=0
for target in "${targets[@]}"; do
  corpus="$work/$target"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  echo "== $target: ${seconds}s =="
  # Every seed runs first, so an input that once failed fails again at once if it regressed.
  if ! (cd "$work" && "$root/$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$root/$build/artifacts/$target-" "$corpus") >"$work/$target.log" 2>&1
  then
    status=1
  fi
  # A sanitizer report that did not stop the run still counts as a failure.
  if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: " \
      "$work/$target.log"; then
    status=1
  fi
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$work/$target.log"
    echo "== $target FAILED; inputs in $build/artifacts/ =="
    exit "$status"
  fi
  grep -E "^stat::number_of_executed_units|^Done" "$work/$target.log" || true
done
echo "== all fuzz targets passed =="
