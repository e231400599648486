#!/usr/bin/env bash
# Makes the README's pictures with the programs themselves: headless runs
# driven by key scripts take screenshots of the menu, of a wave in play and
# of the GUI gallery with its controls worked, and of the ship builder and
# chooser, of a ship without cannons and its game over, and of the frame
# editor, and shot-to-png turns them into docs/menu.png, docs/wave.png,
# docs/gallery.png, docs/builder.png, docs/chooser.png, docs/nocannons.png,
# docs/gameover.png and docs/editor.png.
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
# A data directory of its own: the game's data and example ships, and a
# score table to show in the menu.
content="$program/content"
mkdir "$content"
cp -r "$root/content/data" "$root/content/customships" "$root/content/Stackraid.assetproject" "$content/"
rm -f "$content/customships/.gitignore"
printf '18420 12\n12650 11\n9870 9\n7315 8\n5120 6\n3390 5\n2085 4\n1240 3\n610 2\n150 1\n' >"$content/highscores.txt"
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
# A ship without cannons, painted and saved in the builder as "bare" (the
# default design with its cannons made plain blocks) and flown in wave 1:
# it blinks under its count-down, goes up after three seconds, and the wave
# runs on under "game over".
rm -f "$content/customships/default.shp"
sed '/^[.a-zA-Z]\{9\}$/s/.*/\L&/' "$root/scripts/ships/default.txt" >"$program/bare.txt"
paint="$("$root/scripts/ship-key-script.sh" "$program/bare.txt" 10 bare 2>"$program/paint-end")"
source "$program/paint-end"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy STACKRAID_FRAME_TIME=0.02 STACKRAID_SEED=3 \
  STACKRAID_SCRIPT="$paint $((end + 10)) press Escape; $((end + 20)) press P; $((end + 30)) press Enter; $((end + 110)) press F3; $((end + 340)) press F3; $((end + 350)) press Enter; $((end + 360)) press Escape" \
  "$program/stackraid"
"$program/shot-to-png" "$program/shot6.tga" "$root/docs/nocannons.png"
"$program/shot-to-png" "$program/shot7.tga" "$root/docs/gameover.png"
# The frame editor on the warden (three types back from the first), its
# fourth block moved two cells right and one up.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy STACKRAID_FRAME_TIME=0.02 \
  STACKRAID_SCRIPT="10 press E; 20 press Minus; 22 press Minus; 24 press Minus; 30 press 1; 32 press 1; 34 press 1; 36 press Right; 38 press Right; 40 press Up; 60 press F3; 70 press Escape; 80 press Escape" \
  "$program/stackraid"
"$program/shot-to-png" "$program/shot8.tga" "$root/docs/editor.png"
echo "docs/menu.png, docs/wave.png, docs/gallery.png, docs/builder.png, docs/chooser.png, docs/nocannons.png, docs/gameover.png and docs/editor.png written"
