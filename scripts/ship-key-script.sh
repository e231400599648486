#!/usr/bin/env bash
# Prints a key script that paints a ship design in the game's ship builder,
# as a player would with the mouse and keys: S in the menu opens the
# builder, each colour is mixed on the three scroll bars (a step button
# clicked gives a bar the keyboard focus, Home sets 0, Page Down adds ten
# and Down one), the kind is chosen in the combo box, and each cell is
# clicked. With a name, the name is typed and saved.
#   scripts/ship-key-script.sh DESIGN START-FRAME [NAME]
# A design file holds "x=RRGGBB" colour lines and seven rows of nine
# characters: '.' an empty cell, a lower-case colour letter a plain block,
# an upper-case one a cannon; '#' starts a comment. The script's last step
# is printed as the variable "end=<frame>" on standard error.
set -euo pipefail
design="$1"
frame="$2"
name="${3:-}"

declare -A colour
rows=()
while IFS= read -r line; do
  line="${line%%#*}"
  [[ -z "${line// /}" ]] && continue
  if [[ "$line" =~ ^([a-z])=([0-9A-Fa-f]{6})$ ]]; then
    colour[${BASH_REMATCH[1]}]="${BASH_REMATCH[2]}"
  else
    rows+=("$line")
  fi
done <"$design"

step() {  # one step, two frames after the last
  printf '%d %s;' "$frame" "$1"
  frame=$((frame + 2))
}
click() { step "move $1 $2"; step "press MouseLeft"; }

step "press S"
frame=$((frame + 10))
kind=Normal
for letter in "${!colour[@]}"; do
  for wanted in Normal Cannon; do
    cells=()
    for row in "${!rows[@]}"; do
      for column in $(seq 0 8); do
        cell="${rows[$row]:$column:1}"
        if [[ "$wanted" == Normal && "$cell" == "$letter" ]] ||
           [[ "$wanted" == Cannon && "$cell" == "${letter^^}" ]]; then
          cells+=("$((108 + 16 * column)) $((184 + 16 * row))")
        fi
      done
    done
    ((${#cells[@]})) || continue
    value="${colour[$letter]}"
    for channel in 0 1 2; do
      level=$((16#${value:$((2 * channel)):2}))
      click $((10 + 20 * channel)) 10
      step "press Home"
      for _ in $(seq $((level / 10))); do step "press PageDown"; done
      for _ in $(seq $((level % 10))); do step "press Down"; done
    done
    if [[ "$wanted" != "$kind" ]]; then
      click 560 10
      if [[ "$wanted" == Cannon ]]; then step "press Down"; else step "press Up"; fi
      kind="$wanted"
    fi
    for at in "${cells[@]}"; do click $at; done
  done
done
if [[ -n "$name" ]]; then
  click 600 30
  step "type $name"
  click 500 30
fi
echo "end=$frame" >&2
