#!/usr/bin/env bash
# Measures how hard each wave is: the autopilot plays the campaign with
# several seeds, and an idle player (standing where the ship starts, firing)
# plays it too. For every wave the table gives how many runs cleared it, the
# mean seconds it was fought and the mean number of frames the ship was hit
# in, from the log lines the game writes as each wave ends.
#   scripts/measure-difficulty.sh [SEEDS] [MINUTES]
# SEEDS autopilot runs (default 5) and one idle run each of at most MINUTES
# of game time (default 10); runs are headless, at a fixed 50 frames a
# second of game time, as fast as the machine goes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seeds="${1:-5}"
minutes="${2:-10}"
build="$root/build/release"
"$root/scripts/install-deps.sh" run
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target stackraid tracewell-viewer render_soft input_plugin sound_plugin \
  music_plugin game_media >/dev/null

work="$(mktemp -d)"
trap "rm -rf \"$work\"" EXIT
# A data directory of its own, so the runs' scores stay out of the game's.
mkdir "$work/content"
cp -r "$root/content/data" "$root/content/Stackraid.assetproject" "$work/content/"

# One run: the pilot ("1" the autopilot, "still" the idle player) and seed;
# the log lines go to $work/<name>.log.
run() {
  local pilot="$1" seed="$2" name="$3"
  XDG_RUNTIME_DIR="$work" "$build/bin/tracewell-viewer" --socket "$work/tracewell-v2.sock" >"$work/$name.log" 2>/dev/null &
  local viewer=$!
  sleep 0.3
  (cd "$work/content" && XDG_RUNTIME_DIR="$work" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    STACKRAID_AUTOPLAY="$pilot" STACKRAID_SEED="$seed" STACKRAID_FRAME_TIME=0.02 \
    STACKRAID_SCRIPT="$((minutes * 60 * 50)) quit" "$build/bin/stackraid" 2>/dev/null) || true
  sleep 0.3
  kill "$viewer" 2>/dev/null || true
  wait "$viewer" 2>/dev/null || true
}

for seed in $(seq 1 "$seeds"); do run 1 "$seed" "autopilot-$seed"; done
run still 1 "idle"

# The table, from lines "GSGame: wave N cleared after S s; ship hit in H frames"
# and "... lost after ...".
summarise() {
  awk '
    match($0, /GSGame: wave [0-9]+ (cleared|lost) after [0-9.]+ s; ship hit in [0-9]+ frames/) {
      split(substr($0, RSTART, RLENGTH), w, " ")
      wave = w[3]; seconds[wave] += w[6]; hits[wave] += w[11]; runs[wave]++
      if (w[4] == "cleared") cleared[wave]++
      if (wave > last) last = wave
    }
    END {
      for (wave = 1; wave <= last; wave++) {
        if (!runs[wave]) { printf "%s\t-\t-\t-\n", wave; continue }
        printf "%d\t%d/%d\t%.1f\t%.1f\n", wave, cleared[wave], runs[wave], seconds[wave] / runs[wave], hits[wave] / runs[wave]
      }
    }'
}

echo "Autopilot, $seeds seeds (cleared/played, mean seconds fought, mean frames hit):"
printf 'wave\tcleared\tseconds\thit\n'
cat "$work"/autopilot-*.log | summarise
echo
echo "Idle player (stands still, fires), seed 1, at most $minutes minutes:"
printf 'wave\tcleared\tseconds\thit\n'
summarise <"$work/idle.log"
grep -h "game over\|every wave cleared" "$work"/*.log | sed 's/^/  /' || true
