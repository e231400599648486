#!/usr/bin/env bash
# Makes the README's pictures with the game itself: a headless run driven by
# a key script takes screenshots of the menu and of a wave in play, and
# shot-to-png turns them into docs/menu.png and docs/wave.png.
#   scripts/readme-pictures.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target stackraid render_soft input_plugin sound_plugin music_plugin game_media shot-to-png
# A program directory of its own, so no earlier screenshot is in the way.
program="$(mktemp -d)"
trap 'rm -rf "$program"' EXIT
cp -r "$build/bin/." "$program/"
rm -f "$program"/shot*.tga
cd "$root/content"
# Frame 40: the menu. C starts the game; after the five-second banner the
# ship fires into the first wave for a while.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy STACKRAID_FRAME_TIME=0.02 STACKRAID_SEED=7 \
  STACKRAID_SCRIPT="40 press F3; 50 press C; 330 down Space; 330 down Left; 360 up Left; 440 press F3; 450 press Escape; 470 press Escape" \
  "$program/stackraid"
mkdir -p "$root/docs"
"$program/shot-to-png" "$program/shot1.tga" "$root/docs/menu.png"
"$program/shot-to-png" "$program/shot2.tga" "$root/docs/wave.png"
echo "docs/menu.png and docs/wave.png written"
