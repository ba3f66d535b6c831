#!/usr/bin/env bash
# Plays tests/replays/frontend.replay with tiva-replay on a fresh copy of the data
# folder and checks that every screenshot came out as a full 1280 x 720 picture that
# is not just black.
#
#   frontend_replay.sh TIVA_REPLAY DATA_DIR SCRIPT ARTIFACT_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no asset pack).
set -uo pipefail

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/data_folder.sh"
replay_preamble "$@" Images/Title/title.png
script=$input
make_data_folder "$data" "$work/data"

shots=$(awk '$2 == "shot" { print $3 }' "$script")
[ -n "$shots" ] || { echo "FAIL: $script takes no screenshots"; exit 1; }
(cd "$artifacts" && rm -f $shots)
if ! (cd "$artifacts" && SDL_AUDIODRIVER=dummy "$replay" --data "$work/data" "$script"); then
  echo "FAIL: tiva-replay failed"
  exit 1
fi

failures=0
for shot in $shots; do
  size=$(identify -format '%wx%h' "$artifacts/$shot" 2>/dev/null)
  mean=$(identify -format '%[fx:mean]' "$artifacts/$shot" 2>/dev/null || echo 0)
  if [ "$size" != 1280x720 ]; then
    echo "FAIL: $shot is '$size'"
    failures=$((failures + 1))
  elif ! awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }'; then
    echo "FAIL: $shot is black"
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1
echo "passed; screenshots in $artifacts"
