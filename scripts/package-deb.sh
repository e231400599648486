#!/usr/bin/env bash
# Builds the game's Debian package from this tree: a release build in
# build/package, then CPack's DEB generator. Prints the package's path;
# install it with dpkg -i <path> (as root).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" package
build="$root/build/package"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/stackraid_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/stackraid_*.deb
