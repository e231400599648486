#!/usr/bin/env bash
# Measures how hard each wave is: the autopilot plays the campaign with
# several seeds, and an idle player (standing where the ship starts, firing)
# meets each wave on its own, the waves before it skipped. For every wave the
# tables give how many runs cleared it, the mean and median seconds it was
# fought and the mean number of frames the ship was hit in, from the log
# lines the game writes as each wave ends.
#   scripts/measure-difficulty.sh [SEEDS] [MINUTES] [IDLE-SEEDS]
# SEEDS autopilot runs (default 5) of at most MINUTES of game time (default
# 10) and IDLE-SEEDS idle runs (default 6) per wave of at most 2 minutes in
# that wave; runs are headless, at a fixed 50 frames a second of game time,
# as fast as the machine goes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seeds="${1:-5}"
minutes="${2:-10}"
idle_seeds="${3:-6}"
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

# One run: the pilot ("1" the autopilot, "still skip=..." the idle player),
# seed and frames to play; the log lines go to $work/<name>.log.
run() {
  local pilot="$1" seed="$2" name="$3" frames="$4"
  XDG_RUNTIME_DIR="$work" "$build/bin/tracewell-viewer" --socket "$work/tracewell-v2.sock" >"$work/$name.log" 2>/dev/null &
  local viewer=$!
  sleep 0.3
  (cd "$work/content" && XDG_RUNTIME_DIR="$work" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    STACKRAID_AUTOPLAY="$pilot" STACKRAID_SEED="$seed" STACKRAID_FRAME_TIME=0.02 \
    STACKRAID_SCRIPT="$frames quit" "$build/bin/stackraid" 2>/dev/null) || true
  sleep 0.3
  kill "$viewer" 2>/dev/null || true
  wait "$viewer" 2>/dev/null || true
}

waves=$(ls "$root"/content/data/level*.txt | wc -l)
for seed in $(seq 1 "$seeds"); do run 1 "$seed" "autopilot-$seed" $((minutes * 60 * 50)); done
# Skipping a wave takes its banner (about 3 s); the idle ship then has 2
# minutes in its wave.
skip=""
for wave in $(seq 1 "$waves"); do
  for seed in $(seq 1 "$idle_seeds"); do run "still skip=$skip" "$seed" "idle-$wave-$seed" $(((wave * 5 + 120) * 50)); done
  skip="$skip${skip:+,}$wave"
done

# The table, from lines "GSGame: wave N cleared after S s; ship hit in H frames"
# and "... lost after ..." or "... left after ..." (the run ended first).
# Beside the mean seconds the median: one run that survives the whole two
# minutes moves the mean a long way.
summarise() {
  awk '
    match($0, /GSGame: wave [0-9]+ (cleared|lost|left) after [0-9.]+ s; ship hit in [0-9]+ frames/) {
      split(substr($0, RSTART, RLENGTH), w, " ")
      wave = w[3]; seconds[wave] += w[6]; hits[wave] += w[11]; runs[wave]++
      # Kept sorted as it grows, for the median.
      n = runs[wave]
      while (n > 1 && sorted[wave, n - 1] > w[6] + 0) { sorted[wave, n] = sorted[wave, n - 1]; n-- }
      sorted[wave, n] = w[6] + 0
      if (w[4] == "cleared") cleared[wave]++
      if (w[4] == "lost") lost[wave]++
      if (wave > last) last = wave
    }
    END {
      for (wave = 1; wave <= last; wave++) {
        n = runs[wave]
        if (!n) { printf "%s\t-\t-\t-\t-\t-\t-\n", wave; continue }
        median = n % 2 ? sorted[wave, (n + 1) / 2] : (sorted[wave, n / 2] + sorted[wave, n / 2 + 1]) / 2
        printf "%d\t%d\t%d\t%d\t%.1f\t%.1f\t%.1f\n", wave, n, cleared[wave], lost[wave], seconds[wave] / n, median,
          hits[wave] / n
      }
    }'
}

echo "Autopilot, $seeds seeds (runs that met the wave, cleared it, lost the ship in it; mean and median seconds fought, mean frames hit):"
printf 'wave\truns\tcleared\tlost\tseconds\tmedian\thit\n'
cat "$work"/autopilot-*.log | summarise
echo
echo "Idle player (stands still, fires) in each wave alone, seeds 1-$idle_seeds, at most 2 minutes:"
printf 'wave\truns\tcleared\tlost\tseconds\tmedian\thit\n'
for wave in $(seq 1 "$waves"); do
  cat "$work/idle-$wave"-*.log | grep "GSGame: wave $wave " | summarise | grep "^$wave	" || printf '%s\t-\t-\t-\t-\t-\t-\n' "$wave"
done
grep -h "game over\|every wave cleared" "$work"/autopilot-*.log | sed 's/^/  /' || true
