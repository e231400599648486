#!/usr/bin/env bash
# Builds the test build with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, libFuzzer targets) and runs
# every test headless, the fuzzers for a bounded time each. Extra arguments go to
# ctest, e.g. ./test.sh -R event_queue
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/install-deps.sh" test
build="$root/build/test"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DCORVANE_TESTS=ON -DCORVANE_WERROR=ON -DCORVANE_SANITIZE=ON -DCORVANE_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --output-on-failure -j"$(nproc)" "$@"
