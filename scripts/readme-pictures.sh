#!/usr/bin/env bash
# Makes the README's pictures with the programs themselves: headless runs
# driven by key scripts take screenshots of the menu, of a wave in play and
# of the GUI gallery with its controls worked, and of the ship builder and
# chooser and of a game over, and shot-to-png turns them into
# docs/menu.png, docs/wave.png, docs/gallery.png, docs/builder.png,
# docs/chooser.png and docs/gameover.png.
#   scripts/readme-pictures.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target stackraid gui-gallery render_soft input_plugin sound_plugin music_plugin game_media shot-to-png
# A program directory of its own, so no earlier screenshot is in the way.
program="$(mktemp -d)"
trap 'rm -rf "$program"' EXIT
cp -r "$build/bin/." "$program/"
rm -f "$program"/shot*.tga
# A data directory of its own: the game's data and example ships, a score
# table to show in the menu, and a ship without cannons that goes up soon.
content="$program/content"
mkdir "$content"
cp -r "$root/content/data" "$root/content/customships" "$root/content/Stackraid.assetproject" "$content/"
rm -f "$content/customships/.gitignore"
printf '18420 12\n12650 11\n9870 9\n7315 8\n5120 6\n3390 5\n2085 4\n1240 3\n610 2\n150 1\n' >"$content/highscores.txt"
printf '\001\000\000\000\011\000\000\000\007\000\000\000\000\000\000\000\377\377\377\377\004\000\000\000\003\000\000\000' \
  >"$content/customships/bare.shp"
cd "$content"
# Frame 40: the menu. C starts the game; after the five-second banner the
# ship fires into the first wave for a while.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy STACKRAID_FRAME_TIME=0.02 STACKRAID_SEED=7 \
  STACKRAID_SCRIPT="40 press F3; 50 press C; 330 down Space; 330 down Left; 360 up Left; 440 press F3; 450 press Escape; 470 press Escape" \
  "$program/stackraid"
mkdir -p "$root/docs"
"$program/shot-to-png" "$program/shot1.tga" "$root/docs/menu.png"
"$program/shot-to-png" "$program/shot2.tga" "$root/docs/wave.png"
# The gallery: "Press me" clicked twice, the slider dragged, the scroll bar
# paged twice, text typed, "Cherry" chosen in the list, and the mouse
# resting on "Press me" for its tip.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy STACKRAID_FRAME_TIME=0.02 \
  STACKRAID_SCRIPT="5 move 80 82; 6 press MouseLeft; 8 press MouseLeft; 12 move 30 186; 14 down MouseLeft; 16 move 100 186; 18 up MouseLeft; 22 move 30 320; 23 press MouseLeft; 25 press MouseLeft; 30 move 400 81; 31 press MouseLeft; 33 type Hello, gallery!; 36 move 380 316; 37 press MouseLeft; 40 move 80 82; 90 press F3; 95 quit" \
  "$program/gui-gallery"
"$program/shot-to-png" "$program/shot3.tga" "$root/docs/gallery.png"
# The builder with the default ship painted (not saved), then the chooser
# showing the ships in content/customships/.
paint="$("$root/scripts/ship-key-script.sh" "$root/scripts/ships/default.txt" 10 2>"$program/paint-end")"
source "$program/paint-end"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy STACKRAID_FRAME_TIME=0.02 \
  STACKRAID_SCRIPT="$paint $((end + 60)) press F3; $((end + 70)) press Escape; $((end + 80)) press P; $((end + 150)) press F3; $((end + 160)) press Escape; $((end + 170)) press Escape" \
  "$program/stackraid"
"$program/shot-to-png" "$program/shot4.tga" "$root/docs/builder.png"
"$program/shot-to-png" "$program/shot5.tga" "$root/docs/chooser.png"
# The bare ship in wave 1 (the first once "default" is gone): it goes up after
# three seconds; the wave runs on under "game over".
rm -f "$content/customships/default.shp"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy STACKRAID_FRAME_TIME=0.02 STACKRAID_SEED=3 \
  STACKRAID_SCRIPT="10 press P; 20 press Enter; 330 press F3; 340 press Enter; 350 press Escape" \
  "$program/stackraid"
"$program/shot-to-png" "$program/shot6.tga" "$root/docs/gameover.png"
echo "docs/menu.png, docs/wave.png, docs/gallery.png, docs/builder.png, docs/chooser.png and docs/gameover.png written"
