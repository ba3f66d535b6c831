#!/usr/bin/env bash
# Plays every lounge replay (tests/replays/lounge*.replay) twice with tiva-replay, on
# fresh data folders, and checks every screenshot: a full 1280 x 720 picture, not black
# except the *rest_screen* shots, which must be black, and drawn the same,
# byte for byte, by both runs. A replay that starts from a stored progress names it in
# a "# progress: FILE" line (FILE beside the replay, written by make_progress.py, which
# must still write the same bytes); the others start from the title. A record the game
# could not hold must be refused.
#
#   lounge_replay.sh TIVA_REPLAY DATA_DIR REPLAY_DIR ARTIFACT_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no asset pack).
set -uo pipefail

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/data_folder.sh"
replay_preamble "$@" Images/Lounge/StateUpMenu_Base.png
replays=$input

if command -v python3 >/dev/null; then
  mkdir -p "$work/progress"
  python3 "$replays/make_progress.py" "$work/progress"
  for made in "$work/progress"/*.progress; do
    cmp -s "$made" "$replays/$(basename "$made")" ||
      fail "$(basename "$made") is not what make_progress.py writes"
  done
fi

# A record that is cut short, or holds a mission the game does not have, is a bad argument.
head -c 123 "$replays/lounge_rest.progress" >"$work/short.progress"
cp "$replays/lounge_rest.progress" "$work/mission21.progress"
printf '\x15' | dd of="$work/mission21.progress" bs=1 seek=4 conv=notrunc status=none
for bad in short mission21; do
  SDL_AUDIODRIVER=dummy "$replay" --progress "$work/$bad.progress" "$replays/lounge_rest.replay" 2>/dev/null
  status=$?
  [ "$status" = 2 ] || fail "tiva-replay took $bad.progress (exit $status, not 2)"
done

for script in "$replays"/lounge*.replay; do
  name=$(basename "$script" .replay)
  progress=$(awk '$1 == "#" && $2 == "progress:" { print $3 }' "$script")
  shots=$(awk '$2 == "shot" { print $3 }' "$script")
  if [ -z "$shots" ]; then
    fail "$name takes no screenshots"
    continue
  fi
  start=()
  [ -n "$progress" ] && start=(--progress "$replays/$progress")
  for run in first second; do
    make_data_folder "$data" "$work/$name-$run/data"
    mkdir -p "$work/$name-$run/shots"
    if ! (cd "$work/$name-$run/shots" &&
          SDL_AUDIODRIVER=dummy "$replay" --data "$work/$name-$run/data" "${start[@]}" "$script"); then
      fail "$name: tiva-replay failed ($run run)"
      continue 2
    fi
  done
  for shot in $shots; do
    if [[ "$shot" == *rest_screen* ]]; then
      check_shot_pair "$name" "$work/$name-first/shots/$shot" "$work/$name-second/shots/$shot" -1 0.001
    else
      check_shot_pair "$name" "$work/$name-first/shots/$shot" "$work/$name-second/shots/$shot" 0.01 2
    fi
  done
done
((failures == 0)) || exit 1
echo "passed; screenshots in $artifacts"
