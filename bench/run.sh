#!/usr/bin/env bash
# Builds the benchmarks in Release (build/bench) and runs them all.
#   bench/run.sh [options for the XML benchmark...]   e.g. --benchmark_filter=Asset
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/bench"
"$root/scripts/install-deps.sh" test
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANE_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target xml_bench xml_compare imaging_bench render_bench simulation_bench group_bench
# Repetitions of the two parsers alternate, so a passing load on the machine
# falls on both.
"$build/bin/xml_bench" --benchmark_enable_random_interleaving=true "$@"
# The trees both make of documents other tools wrote, and of our asset
# project (corvane.cfg is no XML to pugixml: "2dRenderer" starts with a digit).
"$build/bin/xml_compare" "$root/text/fixtures/xml-from-tools" "$root/content/Stackraid.assetproject" ||
  echo "xml_compare: the two readers differ on the documents above"
"$build/bin/imaging_bench"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$build/bin/render_bench"
"$build/bin/simulation_bench"
"$build/bin/group_bench"
