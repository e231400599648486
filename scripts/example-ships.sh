#!/usr/bin/env bash
# Paints the example ships of scripts/ships/ in the game's own ship builder,
# headless, and saves them in content/customships/ as the game ships them.
#   scripts/example-ships.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target stackraid render_soft input_plugin sound_plugin music_plugin game_media
cd "$root/content"
for design in "$root"/scripts/ships/*.txt; do
  name="$(basename "$design" .txt)"
  script="$("$root/scripts/ship-key-script.sh" "$design" 10 "$name" 2>"$build/ship-script-end")"
  source "$build/ship-script-end"
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy STACKRAID_FRAME_TIME=0.02 \
    STACKRAID_SCRIPT="$script $((end + 10)) quit" "$build/bin/stackraid"
  echo "content/customships/$name.shp"
done
