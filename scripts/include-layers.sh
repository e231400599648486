#!/usr/bin/env bash
# Prints, for each folder, the folders its files include, and fails when one
# includes from a folder above it. The layers, bottom first (folders on one
# line share a layer and may include each other):
layers=(
  "platform"
  "base"
  "text"
  "imaging"
  "assets"
  "render/common"
  "app"
  "plugins/mixer plugins/input render/soft render/gl"
  "plugins/sound plugins/music"
  "gui"
  "game"
  "examples"
  "tools"
  "bench"
  "tests/support"
)
# tests/support holds helpers for the tests of every folder: tests (files
# named *Test*, *Fuzz*) may include it from any layer.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$i; done
done

# The folder an include names: the longest known folder it starts with.
folder_of() {
  local path=$1 best=""
  for folder in "${!rank[@]}"; do
    if [[ $path == "$folder"/* && ${#folder} -gt ${#best} ]]; then best=$folder; fi
  done
  echo "$best"
}

status=0
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do
    declare -A used=()
    while IFS=: read -r file include; do
      target=$(folder_of "$include")
      [[ -z $target || $target == "$folder" ]] && continue
      if [[ $target == tests/support && $(basename "$file") =~ (Test|Fuzz) ]]; then continue; fi
      if (( rank[$target] > i )); then
        echo "UPWARD: $file includes $include"
        status=1
      fi
      used[$target]=1
    done < <(grep -rHoE '^#include "[^"]+"' "$folder" --include='*.h' --include='*.cpp' \
               | sed -E 's/:#include "/:/; s/"$//')
    printf '%-16s -> %s\n' "$folder" "$(echo "${!used[@]}" | tr ' ' '\n' | sort | tr '\n' ' ')"
    unset used
  done
done
exit $status
