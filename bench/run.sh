#!/usr/bin/env bash
# Builds the benchmarks in Release (build/bench) and runs them all.
#   bench/run.sh [options for the XML benchmark...]   e.g. --benchmark_filter=Asset
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/bench"
"$root/scripts/install-deps.sh" test
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANE_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target xml_bench imaging_bench render_bench simulation_bench
# Repetitions of the two parsers alternate, so a passing load on the machine
# falls on both.
"$build/bin/xml_bench" --benchmark_enable_random_interleaving=true "$@"
"$build/bin/imaging_bench"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/bin/render_bench"
"$build/bin/simulation_bench"
