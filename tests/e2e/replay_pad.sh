#!/usr/bin/env bash
# The front-end walk played once with keys and once with a virtual game controller must
# draw the same pictures, byte for byte: the pad reaches the game as the same keys.
#   replay_pad.sh TIVA_REPLAY DATA_DIR KEYS_SCRIPT PAD_SCRIPT
set -uo pipefail
replay=$(realpath "$1")
data=$(realpath "$2")
keys=$(realpath "$3")
pad=$(realpath "$4")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
skip_without_data_folder "$data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

for run in keys pad; do
  make_data_folder "$data" "$work/data-$run"
  mkdir -p "$work/$run"
  script=$keys
  [ "$run" = pad ] && script=$pad
  (cd "$work/$run" && "$replay" --data "$work/data-$run" "$script") || fail "tiva-replay failed on $script"
done
shots=$(awk '$2 == "shot" { print $3 }' "$keys")
[ "$shots" = "$(awk '$2 == "shot" { print $3 }' "$pad")" ] || fail "the two scripts take different screenshots"
for shot in $shots; do
  if [ ! -s "$work/pad/$shot" ]; then
    fail "the pad run wrote no $shot"
  elif ! cmp -s "$work/keys/$shot" "$work/pad/$shot"; then
    fail "$shot differs between keys and pad"
  fi
done
((failures == 0)) && echo "$(echo $shots | wc -w) screenshots the same with keys and with a pad"
exit $((failures == 0 ? 0 : 1))
