#!/usr/bin/env bash
# The front end in a real window: starts tiva under its own Xvfb with openbox, plays
# it with xdotool like a person (every key held 150 ms) and checks what it leaves
# behind: the settings file, the window's mode, the pictures, the exit status.
#
#   frontend_e2e.sh TIVA DATA_DIR ARTIFACT_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no asset pack or X tools).
set -uo pipefail

tiva=$(realpath "$1")
data=$(realpath "$2")
artifacts=$(realpath -m "$3")
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/data_folder.sh"

for tool in Xvfb openbox xdotool import identify; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$tiva" ] || { echo "SKIP: no game at $tiva"; exit 77; }
[ -f "$data/Images/Title/title.png" ] || { echo "SKIP: no asset pack in $data (build target data)"; exit 77; }

mkdir -p "$artifacts"
work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
game_pid=""
cleanup() {
  for pid in "$game_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# --- a display of our own ------------------------------------------------------
start_xvfb 1920x1080x24 "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }
echo "display $DISPLAY"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

# --- a fresh data folder, windowed at volume 50 ----------------------------------
make_data_folder "$data" "$work/data"
mkdir -p "$work/data/Save"
printf '\x32\x00\x00\x00\x01\x00\x00\x00' >"$work/data/Save/system.dat"
settings() { od -An -tx1 "$work/data/Save/system.dat" | tr -s ' ' | sed 's/^ //;s/ $//'; }

(cd "$work/data" && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$tiva") >"$artifacts/frontend_e2e_game.log" 2>&1 &
game_pid=$!

window=$(timeout 20 xdotool search --sync --name Tiva_Demo | head -n1)
[ -n "$window" ] || { echo "FAIL: no window named Tiva_Demo"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

# One key held long enough for a 60-frame loop to see it, then let go.
key() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.15
}
shot() { import -window root "$artifacts/$1"; }
# A screenshot that is not just black: the game is drawing.
drawn() {
  local mean
  mean=$(identify -format '%[fx:mean]' "$artifacts/$1" 2>/dev/null || echo 0)
  awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }' || fail "$1 is black (mean $mean)"
}
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended early ($1)"; }
width() { xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, g, "x"); print g[1] }'; }

sleep 2  # the title's fade-in
shot frontend_e2e_1_title.png
drawn frontend_e2e_1_title.png

# OPTIONS, three steps up from 50, and back.
key Down
key Return
sleep 2.5
shot frontend_e2e_2_options.png
drawn frontend_e2e_2_options.png
key Right
key Right
key Right
shot frontend_e2e_3_options_53.png
key Escape
sleep 2.5
[ "$(settings)" = "35 00 00 00 01 00 00 00" ] || fail "after OPTIONS: system.dat is $(settings), wanted volume 53 windowed"
alive "after OPTIONS"

# Alt+Enter: full screen, stored, and the game goes on drawing.
windowed_width=$(width)
xdotool keydown Alt_L
sleep 0.15
key Return
xdotool keyup Alt_L
sleep 1.5
[ "$(settings)" = "35 00 00 00 00 00 00 00" ] || fail "after Alt+Enter: system.dat is $(settings), wanted full screen"
full_width=$(width)
[ "$full_width" = 1920 ] || fail "after Alt+Enter the window is $full_width wide (windowed: $windowed_width)"
shot frontend_e2e_4_fullscreen.png
drawn frontend_e2e_4_fullscreen.png
alive "after Alt+Enter"

# And back to a window.
xdotool keydown Alt_L
sleep 0.15
key Return
xdotool keyup Alt_L
sleep 1.5
[ "$(settings)" = "35 00 00 00 01 00 00 00" ] || fail "after the second Alt+Enter: system.dat is $(settings)"
[ "$(width)" = 1280 ] || fail "after the second Alt+Enter the window is $(width) wide"

# CREDIT and back.
key Down
key Down
key Return
sleep 2.5
shot frontend_e2e_5_credit.png
drawn frontend_e2e_5_credit.png
key Escape
sleep 2.5
shot frontend_e2e_6_title_again.png
drawn frontend_e2e_6_title_again.png
alive "after CREDIT"

# EXIT: up from GAMESTART, and the process ends by itself with status 0.
key Up
key Return
status=""
for _ in $(seq 50); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    wait "$game_pid"
    status=$?
    game_pid=""
    break
  fi
  sleep 0.1
done
if [ -z "$status" ]; then
  fail "EXIT did not end the game"
elif [ "$status" != 0 ]; then
  fail "the game ended with status $status"
fi

if ((failures)); then
  echo "$failures check(s) failed; screenshots in $artifacts"
  exit 1
fi
echo "passed; screenshots in $artifacts"
