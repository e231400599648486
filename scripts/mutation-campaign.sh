#!/usr/bin/env bash
# A mutation campaign: the real program plays the shipped content headless,
# each run with one alteration of a shipped file, the way a player editing
# the game's files might break it (huge and non-finite numbers, limit
# ranges, negative sizes, enormous pictures and waves, special files,
# truncated and byte-flipped pictures and fonts, a broken corvane.cfg). The
# seed of a run chooses its alteration, so any run can be repeated alone.
# Every run that crashed, hung, printed a sanitizer report or exited non-zero
# is reported with its alteration.
#
#   scripts/mutation-campaign.sh [-n RUNS] [-s SEED] [-t SECONDS] [-f FRAMES] [-b BUILD] [-k DIR]
#     -n RUNS     number of runs (30)
#     -s SEED     seed of the first run (1); run i has seed SEED+i-1, and
#                 "-s <that seed> -n 1" repeats it
#     -t SECONDS  time one run may take (20): a run still going then has hung
#     -f FRAMES   frames the autopilot plays on the altered wave (500)
#     -b BUILD    the sanitizer test build (build/test); its program and
#                 plug-ins are built first (JOBS parallel jobs, default nproc)
#     -k DIR      keep each failed run's files, standard error and alteration in DIR
# Needs no root; its temporary files go when it ends.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs=30 seed=1 seconds=20 frames=500 build="$root/build/test" keep=""
while getopts "n:s:t:f:b:k:h" option; do
  case "$option" in
    n) runs=$OPTARG ;;
    s) seed=$OPTARG ;;
    t) seconds=$OPTARG ;;
    f) frames=$OPTARG ;;
    b) build=$(realpath -m "$OPTARG") ;;
    k) keep=$(realpath -m "$OPTARG") ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
  esac
done

plugins=(render_soft.so input_plugin.so sound_plugin.so music_plugin.so)
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCORVANE_TESTS=ON \
  -DCORVANE_WERROR=ON -DCORVANE_SANITIZE=ON -DCORVANE_FUZZ=ON >/dev/null
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target stackraid game_media "${plugins[@]%.so}" >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/mutation-campaign.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

# ---- the run's random numbers: a linear congruential generator ----------
state=0
random_below() {  # R = 0 .. $1 - 1
  state=$(((state * 1103515245 + 12345) & 0x7FFFFFFF))
  R=$(((state >> 8) % $1))
}
pick() {  # P = one of the arguments
  local choices=("$@")
  random_below ${#choices[@]}
  P=${choices[$R]}
}

# ---- alterations ---------------------------------------------------------
# Each edits the run's copy (program/ and content/), sets what it did in
# `change`, and the wave the autopilot is to play in `wave` (the menu's
# first wave when the change shows everywhere).
floats=(1e30 -1e30 1e39 -1e39 3.5e38 nan inf -inf)
ints=(2147483647 -2147483648 2147483648 -2147483649 4294967295 99999999999 -99999999999)
ranges=(rand-9223372036854775808to9223372036854775807 rand-2147483648to2147483647 rand0to18446744073709551615
  rand2147483647to-2147483648 "rand;;" rand99999999999to99999999999)
pictures=(blocks.tga gui.igf gui_font.bmp)

levels() { ls "$content/data" | grep -c '^level[0-9]*\.txt$'; }

# A random object line of a random level: L (its number), file, N (line).
pick_object_line() {
  random_below "$(levels)"
  L=$((R + 1))
  file="$content/data/level$L.txt"
  local numbers
  mapfile -t numbers < <(grep -n -v -E '^(difficulty|killpercentage|shootchance) |^\s*$' "$file" | cut -d: -f1)
  random_below ${#numbers[@]}
  N=${numbers[$R]}
}

# Sets key=value in line N of the file, replacing the key's first value.
set_key() {
  local key=$1 value=$2
  if grep -q -E "[ ,]$key=" <<<"$(sed -n "${N}p" "$file")"; then
    sed -i -E "${N}s/([ ,]$key=)[^,]*/\1$value/" "$file"
  else
    sed -i "${N}s/\$/,$key=$value/" "$file"
  fi
}

# The first wave that places an object of the type, or 1.
wave_of() {
  local number
  for number in $(seq 1 "$(levels)"); do
    if grep -q -E "^$1 " "$content/data/level$number.txt"; then
      wave=$number
      return
    fi
  done
  wave=1
}

# A definition that the waves use (never a letter, the player or a shot).
pick_enemy_type() {
  local types
  mapfile -t types < <(cat "$content"/data/level*.txt | grep -o -E '^[a-z0-9]+ ' | sort -u | tr -d ' ' |
    grep -v -E '^(difficulty|killpercentage|shootchance)$')
  random_below ${#types[@]}
  type=${types[$R]}
}

level_number() {
  pick_object_line
  pick x y angle speedx speedy speed offset
  local key=$P
  pick "${floats[@]}"
  set_key "$key" "$P"
  change="level$L.txt line $N: $key=$P"
  wave=$L
}

level_integer() {
  pick_object_line
  pick param1 param2 param3 killpercentage group size
  local key=$P
  pick "${ints[@]}"
  set_key "$key" "$P"
  change="level$L.txt line $N: $key=$P"
  wave=$L
}

level_range() {
  pick_object_line
  pick x y param1 param2 size
  local key=$P
  pick "${ranges[@]}"
  set_key "$key" "$P"
  change="level$L.txt line $N: $key=$P"
  wave=$L
}

level_setting() {
  random_below "$(levels)"
  L=$((R + 1))
  pick difficulty killpercentage
  local key=$P
  pick "${ints[@]}"
  sed -i "1i $key $P" "$content/data/level$L.txt"
  change="level$L.txt: $key $P"
  wave=$L
}

level_crowd() {
  pick_object_line
  pick 2000 5000 20000
  local line copies=$P
  line=$(sed -n "${N}p" "$file")
  for ((copy = 0; copy < copies; ++copy)); do echo "$line"; done >>"$file"
  change="level$L.txt: line $N copied $copies times"
  wave=$L
}

definition_frame_row() {
  pick_enemy_type
  pick 99999999999 -99999999999 2147483647 -9223372036854775808 9223372036854775807
  printf 'animation\n#\n#0,%s,%s\n' "$P" "$P" >>"$content/data/$type.txt"
  change="$type.txt: animation frame row #0,$P,$P"
  wave_of "$type"
}

definition_huge_picture() {
  pick_enemy_type
  local file="$content/data/$type.txt"
  local row
  row=$(printf 'U%.0s' $(seq 1000))
  grep -v '^#' "$file" >"$file.new" || true
  for _ in $(seq 1000); do echo "#$row"; done >>"$file.new"
  mv "$file.new" "$file"
  change="$type.txt: a 1000 x 1000 picture"
  wave_of "$type"
}

definition_colour() {
  pick_enemy_type
  pick FFFFFFFFFFFFFFFFFFFFFFFF -80000000 "" 7FFFFFFFFFFFFFFF
  sed -i "1i pixel desc=U,color=$P" "$content/data/$type.txt"
  change="$type.txt: pixel desc=U,color=$P"
  wave_of "$type"
}

asset_number() {
  local project="$content/Stackraid.assetproject"
  pick X Y W H Length ControlX1 X Y
  local attribute=$P
  pick "${ints[@]}" "${floats[@]}" -1 0
  local lines
  mapfile -t lines < <(grep -n -E " $attribute=\"" "$project" | cut -d: -f1)
  random_below ${#lines[@]}
  sed -i -E "${lines[$R]}s/ $attribute=\"[^\"]*\"/ $attribute=\"$P\"/" "$project"
  change="Stackraid.assetproject line ${lines[$R]}: $attribute=\"$P\""
  wave=1
}

asset_special_file() {
  pick "${pictures[@]}"
  local picture=$P
  rm "$program/media/$picture"
  pick /dev/zero /dev/urandom fifo directory
  case "$P" in
    fifo) mkfifo "$program/media/$picture" ;;
    directory) mkdir "$program/media/$picture" ;;
    *) ln -s "$P" "$program/media/$picture" ;;
  esac
  change="media/$picture is $P"
  wave=1
}

picture_truncated() {
  pick "${pictures[@]}"
  local picture="$program/media/$P" size
  size=$(stat -c %s "$picture")
  random_below "$size"
  truncate -s "$R" "$picture"
  change="media/$P cut to $R of $size bytes"
  wave=1
}

picture_flipped() {
  pick "${pictures[@]}"
  local picture="$program/media/$P" size count offsets=""
  size=$(stat -c %s "$picture")
  random_below 16
  count=$((R + 1))
  for _ in $(seq "$count"); do
    random_below 2
    if [ "$R" -eq 0 ]; then random_below 64; else random_below "$size"; fi
    local offset=$R
    random_below 255
    local byte
    byte=$(od -A n -t u1 -j "$offset" -N 1 "$picture" | tr -d ' ')
    printf "$(printf '\\%03o' $((byte ^ (R + 1))))" | dd of="$picture" bs=1 seek="$offset" conv=notrunc status=none
    offsets+=" $offset"
  done
  change="media/$P: bytes flipped at$offsets"
  wave=1
}

font_load_flags() {
  pick 0 8 20 30 FFFFFFFF
  sed -i -E "s/(<Font [^>]*LoadFlags=\")[^\"]*\"/\1$P\"/" "$content/Stackraid.assetproject"
  change="the GUI font's LoadFlags=\"$P\" (0 and 8: read as a letter file)"
  wave=1
}

config_broken() {
  local config="$program/corvane.cfg" size
  pick cut flipped framecap empty binary nested fifo directory zero sound
  case "$P" in
    cut)
      size=$(stat -c %s "$config")
      random_below "$size"
      truncate -s "$R" "$config"
      change="corvane.cfg cut to $R bytes" ;;
    flipped)
      random_below "$(stat -c %s "$config")"
      dd if=/dev/urandom of="$config" bs=1 seek="$R" count=8 conv=notrunc status=none
      change="corvane.cfg: 8 random bytes at $R" ;;
    framecap)
      pick "${ints[@]}" -1 0 9999 1e39 ""
      sed -i -E "s|<FrameCap>[^<]*</FrameCap>|<FrameCap>$P</FrameCap>|" "$config"
      change="corvane.cfg: <FrameCap>$P</FrameCap>" ;;
    empty) : >"$config"; change="corvane.cfg empty" ;;
    binary) head -c 4096 /dev/urandom >"$config"; change="corvane.cfg: 4096 random bytes" ;;
    nested)
      { printf '<CorvaneConfig>'; printf '<a>%.0s' $(seq 100000); printf '</CorvaneConfig>'; } >"$config"
      change="corvane.cfg: 100000 nested elements" ;;
    fifo) rm "$config"; mkfifo "$config"; change="corvane.cfg is a fifo" ;;
    directory) rm "$config"; mkdir "$config"; change="corvane.cfg is a directory" ;;
    zero) rm "$config"; ln -s /dev/zero "$config"; change="corvane.cfg is /dev/zero" ;;
    sound)
      sed -i -E "s|<Sound>[^<]*</Sound>|<Sound>/dev/zero</Sound>|" "$config"
      change="corvane.cfg: <Sound>/dev/zero</Sound>" ;;
  esac
  wave=1
}

alterations=(level_number level_integer level_range level_setting level_crowd definition_frame_row
  definition_huge_picture definition_colour asset_number asset_special_file picture_truncated picture_flipped
  font_load_flags config_broken)

# ---- one run ---------------------------------------------------------------
# A key script that skips to the wave (N, once a few frames, from frame 20
# when the autopilot has started the game) and quits after `frames` more.
script_for() {
  local script="" frame=20 skip
  for ((skip = 1; skip < $1; ++skip)); do
    script+="$frame press N; "
    frame=$((frame + 3))
  done
  echo "$script$((frame + frames)) quit"
}

failed=0 passed=0
declare -a failures
for ((run = 0; run < runs; ++run)); do
  run_seed=$((seed + run))
  # Neighbouring seeds start far apart: the seed's bits mixed.
  state=$(((((run_seed >> 16) ^ run_seed) * 0x45D9F3B) & 0xFFFFFFFF))
  state=$(((((state >> 16) ^ state) * 0x45D9F3B) & 0xFFFFFFFF))
  state=$((((state >> 16) ^ state) & 0x7FFFFFFF))
  directory="$work/run"
  rm -rf "$directory"
  mkdir -p "$directory/program"
  program="$directory/program" content="$directory/content"
  cp "$build/bin/stackraid" "$build/bin/corvane.cfg" "$program/"
  for plugin in "${plugins[@]}"; do cp "$build/bin/$plugin" "$program/"; done
  cp -r "$root/content/media" "$program/media"
  cp -r "$root/content" "$content"

  random_below ${#alterations[@]}
  alteration=${alterations[$R]}
  change="" wave=1
  "$alteration"

  set +e
  # The shell's own word on a killed program stays out of the report.
  (cd "$content" && env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
    STACKRAID_AUTOPLAY=1 STACKRAID_FRAME_TIME=0.02 STACKRAID_SEED="$run_seed" \
    STACKRAID_SCRIPT="$(script_for "$wave")" \
    timeout -k 3 "$seconds" "$program/stackraid" </dev/null >/dev/null 2>"$directory/stderr"
    exit $?) 2>/dev/null
  status=$?
  set -e

  report=$(grep -a -m1 -E 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer)|^SUMMARY: ' "$directory/stderr" || true)
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    outcome="hung (still running after $seconds s)"
  elif [ -n "$report" ]; then
    outcome="sanitizer: ${report#"$root/"}"
  elif [ "$status" -gt 128 ]; then
    outcome="crashed (signal $((status - 128)))"
  elif [ "$status" -ne 0 ]; then
    outcome="exited with $status"
  else
    outcome=""
  fi

  if [ -z "$outcome" ]; then
    passed=$((passed + 1))
    printf 'run %d (seed %d) passed: %s: %s\n' "$((run + 1))" "$run_seed" "$alteration" "$change"
    continue
  fi
  failed=$((failed + 1))
  failures+=("seed $run_seed, $alteration: $change"$'\n'"    $outcome")
  printf 'run %d (seed %d) FAILED: %s: %s\n    %s\n' "$((run + 1))" "$run_seed" "$alteration" "$change" "$outcome"
  if [ -n "$keep" ]; then
    # The run's files without the program and plug-ins, which the build
    # has; special files (a fifo, /dev/zero) are kept as what they are.
    kept="$keep/seed-$run_seed"
    rm -rf "$kept"
    mkdir -p "$kept"
    rm -f "$program/stackraid" "$program"/*.so
    cp -r --no-dereference "$directory"/. "$kept/" 2>/dev/null || true
    printf '%s: %s\n%s\nrepeat: %s -s %d -n 1 -t %d -f %d\n' "$alteration" "$change" "$outcome" "$0" \
      "$run_seed" "$seconds" "$frames" >"$kept/alteration.txt"
  fi
done

echo
echo "Mutation campaign: $runs runs from seed $seed, $seconds s each"
for failure in "${failures[@]+"${failures[@]}"}"; do echo "  $failure"; done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
