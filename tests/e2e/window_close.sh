#!/usr/bin/env bash
# Starts the real game in a real window under its own Xvfb with a fresh data folder and
# player folder, switches the screen mode with Alt+Enter, closes the window and checks the
# exit code and Save/system.dat in the player's folder.
#   window_close.sh TIVA DATA_DIR CLOSE_WINDOW_TOOL
set -euo pipefail
tiva=$(realpath "$1")
data=$(realpath "$2")
close_tool=$(realpath "$3")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
for tool in Xvfb xdotool; do
  if ! command -v $tool >/dev/null; then echo "$tool is missing; skipping"; exit 77; fi
done
skip_without_data_folder "$data"

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill "$game_pid"; fi
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The screen is the game's size, so full screen needs no window manager.
start_xvfb 1280x720x24 "$work" || exit 1

make_data_folder "$data" "$work/data"
(cd "$work/data" && XDG_DATA_HOME="$work/xdg" SDL_VIDEODRIVER=x11 exec "$tiva" --data .) >"$work/tiva.log" 2>&1 &
game_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tiva_Demo$' | head -n1 || true)
if [ -z "$window" ]; then echo "no Tiva_Demo window appeared"; cat "$work/tiva.log"; exit 1; fi

settings() { od -An -tx1 "$work/xdg/tiva/Save/system.dat" 2>/dev/null | tr -d ' \n'; }
wait_for_settings() {
  for _ in $(seq 200); do
    [ "$(settings)" = "$1" ] && return 0
    sleep 0.05
  done
  echo "Save/system.dat is $(settings), expected $1"
  return 1
}
# First start: created with the defaults (volume 50, full screen).
wait_for_settings 3200000000000000
# Full screen on a display of the game's size covers it, window manager or not.
geometry=$(xdotool getwindowgeometry "$window" | tr -s ' ' | tr '\n' ' ')
case $geometry in
  *"Position: 0,0"*"Geometry: 1280x720"*) ;;
  *) echo "the full-screen window does not cover the display: $geometry"; exit 1 ;;
esac

# Alt held, then Enter: a window, and the settings file says so. Alt goes down
# well before Enter, so even a slow frame sees Alt held when Enter arrives. The window
# shows before the title has finished loading, and on a busy machine the keys can come
# and go before the loop reads them: then the mode has not changed after a long wait,
# and a second press is the first one the game saw.
switch_to_window() {
  xdotool keydown Alt_L; sleep 0.4
  xdotool keydown Return; sleep 0.2
  xdotool keyup Return; sleep 0.1
  xdotool keyup Alt_L
}
switched=""
for attempt in 1 2 3; do
  switch_to_window
  if wait_for_settings 3200000001000000; then switched=1; break; fi
  echo "Alt+Enter attempt $attempt was not seen"
done
if [ -z "$switched" ]; then cat "$work/tiva.log"; exit 1; fi

"$close_tool" "$window"
rc=""
for _ in $(seq 100); do
  if ! kill -0 "$game_pid" 2>/dev/null; then
    set +e
    wait "$game_pid"
    rc=$?
    set -e
    break
  fi
  sleep 0.05
done
if [ -z "$rc" ]; then echo "tiva did not exit after its window was closed"; exit 1; fi
game_pid=""
if [ "$rc" -ne 0 ]; then echo "tiva exited with $rc"; cat "$work/tiva.log"; exit 1; fi
wait_for_settings 3200000001000000
echo "tiva opened, switched to a window, closed with exit code 0"
