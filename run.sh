#!/usr/bin/env bash
# Builds Stackraid (release, only what is out of date) and starts it from its
# data directory. Arguments are passed on to the game, e.g. ./run.sh /log:Renderer.Full
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" -j"$(nproc)"
cd "$root/content"
exec "$root/build/release/bin/stackraid" "$@"
