#!/usr/bin/env bash
# The front end in a real window: starts the built tiva under its own Xvfb with openbox
# from an unrelated folder, as a player would (it finds its data beside itself), with
# XDG_DATA_HOME pointing to a fresh folder. Plays it with xdotool like a person (every
# key held 150 ms) and checks what it leaves behind: the settings file in the player's
# folder and nothing anywhere else, the window's mode and letterbox after a resize, an
# F12 screenshot, the pictures, the exit status.
#
#   frontend_e2e.sh TIVA DATA_DIR ARTIFACT_DIR
#
# DATA_DIR is the data folder the build put beside TIVA; it must stay untouched.
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no asset pack or X tools).
set -uo pipefail

tiva=$(realpath "$1")
data=$(realpath "$2")
artifacts=$(realpath -m "$3")
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/data_folder.sh"

skip_without_tools Xvfb openbox xdotool import identify
[ -x "$tiva" ] || { echo "SKIP: no game at $tiva"; exit 77; }
[ -f "$data/Images/Title/title.png" ] || { echo "SKIP: no asset pack in $data (build target data)"; exit 77; }

mkdir -p "$artifacts"
make_work_folder


# --- a display of our own ------------------------------------------------------
start_xvfb 1920x1080x24 "$work" || { echo "FAIL: Xvfb did not start"; exit 1; }
echo "display $DISPLAY"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

# --- a fresh player folder, windowed at volume 50 --------------------------------
mkdir -p "$work/xdg/tiva/Save" "$work/elsewhere" "$work/home"
printf '\x32\x00\x00\x00\x01\x00\x00\x00' >"$work/xdg/tiva/Save/system.dat"
settings() { od -An -tx1 "$work/xdg/tiva/Save/system.dat" | tr -s ' ' | sed 's/^ //;s/ $//'; }
touch "$work/started"
sleep 1  # file times have a resolution; anything written later is newer than the mark

(cd "$work/elsewhere" && HOME="$work/home" XDG_DATA_HOME="$work/xdg" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
  exec "$tiva") >"$artifacts/frontend_e2e_game.log" 2>&1 &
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
# ImageMagick's own convert: the one first on the PATH may be something else.
im_convert=/usr/bin/convert
[ -x "$im_convert" ] || im_convert=convert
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

# F12: a PNG of the frame in the player's folder, and the game says where.
key F12
sleep 0.5
screenshot=$(ls "$work/xdg/tiva/Screenshots/"*.png 2>/dev/null | head -n1)
if [ -z "$screenshot" ]; then
  fail "F12 wrote no screenshot"
else
  [ "$(identify -format '%wx%h' "$screenshot")" = 1280x720 ] || fail "the F12 screenshot is not 1280x720"
  grep -qF "$screenshot" "$artifacts/frontend_e2e_game.log" || fail "the game did not say where the screenshot went"
  cp "$screenshot" "$artifacts/frontend_e2e_1b_f12.png"
fi

# A resized window that is wider than 16:9: black bars left and right, the picture between.
xdotool windowsize --sync "$window" 1700 800 2>/dev/null || xdotool windowsize "$window" 1700 800
sleep 1
import -window "$window" "$artifacts/frontend_e2e_1c_resized.png"
size=$(identify -format '%wx%h' "$artifacts/frontend_e2e_1c_resized.png")
[ "$size" = 1700x800 ] || fail "the resized window is $size, wanted 1700x800"
bar=$("$im_convert" "$artifacts/frontend_e2e_1c_resized.png" -crop 130x800+0+0 -format '%[fx:maxima]' info: 2>/dev/null || echo 1)
awk -v m="$bar" 'BEGIN { exit !(m < 0.02) }' || fail "the left bar of the resized window is not black ($bar)"
picture=$("$im_convert" "$artifacts/frontend_e2e_1c_resized.png" -crop 1400x800+150+0 -format '%[fx:mean]' info: 2>/dev/null || echo 0)
awk -v m="$picture" 'BEGIN { exit !(m > 0.01) }' || fail "the resized window shows no picture ($picture)"
xdotool windowsize "$window" 1280 720
sleep 0.5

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

# Nothing written outside the player's folder: not where it was started, not in its data.
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$work/elsewhere")"
[ -z "$(ls -A "$work/home")" ] || fail "the game wrote into HOME although XDG_DATA_HOME was set"
written=$(find "$data/" -newer "$work/started" 2>/dev/null | head -n5)
[ -z "$written" ] || fail "the game wrote into its data folder: $written"
others=$(cd "$work/xdg/tiva" && find . -type f ! -path './Save/system.dat' ! -path './Screenshots/*' ! -name tiva.lock)
[ -z "$others" ] || fail "unexpected files in the player's folder: $others"

if ((failures)); then
  echo "$failures check(s) failed; screenshots in $artifacts"
  exit 1
fi
echo "passed; screenshots in $artifacts"
