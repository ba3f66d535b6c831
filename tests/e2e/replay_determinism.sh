#!/usr/bin/env bash
# Two runs of one replay script, each in a fresh data folder, must write the same
# screenshots byte for byte, at the game's 1280 x 720.
#   replay_determinism.sh TIVA_REPLAY DATA_DIR
set -euo pipefail
replay=$(realpath "$1")
data=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
skip_without_data_folder "$data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/script.txt" <<'SCRIPT'
# The title as it fades in, then a walk down its menu and back.
0 shot f000.png
30 shot f030.png
70 shot f070.png
80 tap Down
90 shot f090.png
100 tap Up
110 shot f110.png
120 end
SCRIPT

for run in 1 2; do
  make_data_folder "$data" "$work/data$run"
  mkdir -p "$work/out$run"
  (cd "$work/out$run" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$replay" --data "$work/data$run" --saves "$work/saves$run" "$work/script.txt")
done

status=0
for shot in f000 f030 f070 f090 f110; do
  for run in 1 2; do
    file="$work/out$run/$shot.png"
    if [ ! -s "$file" ]; then
      echo "run $run wrote no $shot.png"
      status=1
      continue
    fi
    # The PNG header's IHDR holds width and height as big-endian words.
    size=$(od -An -tx1 -j16 -N8 "$file" | tr -d ' \n')
    if [ "$size" != "00000500000002d0" ]; then
      echo "$shot.png of run $run is not 1280 x 720 (IHDR $size)"
      status=1
    fi
  done
  if ! cmp -s "$work/out1/$shot.png" "$work/out2/$shot.png"; then
    echo "$shot.png differs between two runs"
    status=1
  fi
done
# Both runs started without saves and left the first-start settings in their own folder.
for run in 1 2; do
  bytes=$(od -An -tx1 "$work/saves$run/Save/system.dat" | tr -d ' \n')
  if [ "$bytes" != "3200000000000000" ]; then
    echo "run $run left Save/system.dat as $bytes"
    status=1
  fi
done
[ $status -eq 0 ] && echo "5 screenshots identical in two runs"
exit $status
