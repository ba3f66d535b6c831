#!/usr/bin/env bash
# Plays every battle replay (tests/replays/battle*.replay, each naming its battle in a
# "# battle: N" line) twice with tiva-replay --battle N, on fresh data folders, and
# checks that every screenshot is a full 1280 x 720 picture that is not all black (the
# game-over menu is white text on black) and
# that both runs drew the same pictures byte for byte.
#
#   battle_replay.sh TIVA_REPLAY DATA_DIR REPLAY_DIR ARTIFACT_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no asset pack).
set -uo pipefail

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/data_folder.sh"
replay_preamble "$@" Images/Common/black.png
replays=$input

for script in "$replays"/battle*.replay; do
  name=$(basename "$script" .replay)
  battle=$(awk '$1 == "#" && $2 == "battle:" { print $3 }' "$script")
  shots=$(awk '$2 == "shot" { print $3 }' "$script")
  if [ -z "$battle" ] || [ -z "$shots" ]; then
    echo "FAIL: $name names no battle or takes no screenshots"
    failures=$((failures + 1))
    continue
  fi
  for run in first second; do
    make_data_folder "$data" "$work/$name-$run/data"
    mkdir -p "$work/$name-$run/shots"
    if ! (cd "$work/$name-$run/shots" && SDL_AUDIODRIVER=dummy "$replay" --data "$work/$name-$run/data" --battle "$battle" "$script"); then
      fail "$name: tiva-replay failed ($run run)"
      continue 2
    fi
  done
  for shot in $shots; do
    # The game-over menu is white text on black: only all black fails.
    check_shot_pair "$name" "$work/$name-first/shots/$shot" "$work/$name-second/shots/$shot" 0.001 2
  done
done
((failures == 0)) || exit 1
echo "passed; screenshots in $artifacts"
