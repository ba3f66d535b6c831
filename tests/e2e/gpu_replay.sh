#!/usr/bin/env bash
# Plays the renderer replays (tests/replays/gpu_*.replay; a "# options: ..." line gives
# the tiva-replay options, a progress FILE beside the replay) twice: with the software
# renderer off screen, as every other check does, and through OpenGL in a real window
# under a fresh Xvfb, which is where a player with a graphics card draws. Each pair of
# screenshots must match within the tolerance below.
#
# The tolerance: every colour channel within 2 of the software's on at least 99.9 % of
# the pixels. OpenGL blends in floating point and rounds once, the software renderer in
# integers that round down, so a pixel under one or two translucent layers lands one or
# two levels apart: about half the pixels of a busy frame do. Beyond that only the
# edges of lines and of sprites drawn at a slant may differ, where the two rasterise a
# pixel's coverage differently: a few hundred pixels a frame at most, under 0.04 % in
# these replays. A wrong blend mode, colour, position or missing draw touches far more.
# The measured figures are printed on every run.
#
#   gpu_replay.sh TIVA_REPLAY DATA_DIR REPLAY_DIR ARTIFACT_DIR PICTURE_DIFF
#
# RENDER_DRIVER=opengles2 (or another of SDL's) compares that one instead.
# Exit 0 = passed, 1 = failed, 77 = skipped (no asset pack, Xvfb or OpenGL).
set -uo pipefail

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/data_folder.sh"
replay_preamble "$1" "$2" "$3" "$4" Images/Title/title.png
replays=$input
diff_tool=$(realpath "$5")
driver=${RENDER_DRIVER:-opengl}
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }

xvfb_pid=""
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; fi; rm -rf "$work"' EXIT
start_xvfb 1280x720x24 "$work" || exit 1
make_data_folder "$data" "$work/data"

for script in "$replays"/gpu_*.replay; do
  name=$(basename "$script" .replay)
  shots=$(awk '$2 == "shot" { print $3 }' "$script")
  options=$(awk '$1 == "#" && $2 == "options:" { $1 = $2 = ""; print }' "$script")
  options=${options//--progress /--progress $replays/}
  [ -n "$shots" ] || { fail "$name takes no screenshots"; continue; }
  mkdir -p "$work/$name-software" "$work/$name-$driver"
  # shellcheck disable=SC2086  # the options are words
  if ! (cd "$work/$name-software" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        "$replay" --data "$work/data" $options "$script"); then
    fail "$name: the software run failed"
    continue
  fi
  # shellcheck disable=SC2086
  (cd "$work/$name-$driver" && SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=$driver SDL_AUDIODRIVER=dummy \
    "$replay" --data "$work/data" $options "$script") 2>"$work/$name.log"
  status=$?
  used=$(sed -n 's/^tiva-replay: drawing with //p' "$work/$name.log")
  if [ "$used" != "$driver" ]; then
    cat "$work/$name.log"
    echo "SKIP: no $driver renderer here (got '$used')"
    exit 77
  fi
  [ "$status" = 0 ] || { cat "$work/$name.log"; fail "$name: the $driver run failed"; continue; }
  for shot in $shots; do
    base=${shot%.png}
    cp "$work/$name-software/$shot" "$artifacts/${base}_software.png"
    cp "$work/$name-$driver/$shot" "$artifacts/${base}_$driver.png"
    echo "$shot:"
    "$diff_tool" "$work/$name-software/$shot" "$work/$name-$driver/$shot" 2 0.999 "$artifacts/${base}_${driver}_beyond.png" ||
      fail "$name: $shot drawn through $driver is not the software's (see ${base}_${driver}_beyond.png)"
  done
done
((failures == 0)) || exit 1
echo "passed; pictures in $artifacts"
