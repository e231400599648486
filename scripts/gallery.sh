#!/usr/bin/env bash
# Builds the GUI gallery (release, only what is out of date) and starts it
# from the game's data directory, whose asset project gives it the GUI's
# font and pictures. Arguments are passed on to the gallery, e.g.
#   scripts/gallery.sh /log:Renderer.Full
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" \
  --target gui-gallery render_soft input_plugin sound_plugin music_plugin
cd "$root/content"
exec "$root/build/release/bin/gui-gallery" "$@"
