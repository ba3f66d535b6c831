#!/usr/bin/env bash
# The player's own settings in a real window: under its own Xvfb with openbox and fresh
# player folders, lowers the effects volume and moves dodge from E to F on the Keys page,
# leaves, and checks the settings file; starts again and finds both on the options pages
# (the same pictures as before) and F dodging in the recorded run, E no longer; and that
# --windowed lasted one run without touching Save/system.dat. Screenshots of the new
# pages go to ARTIFACT_DIR.
#
#   settings_e2e.sh TIVA DATA_DIR CLOSE_WINDOW_TOOL ARTIFACT_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no asset pack or X tools).
set -uo pipefail

tiva=$(realpath "$1")
data=$(realpath "$2")
close_tool=$(realpath "$3")
artifacts=$(realpath -m "$4")
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/data_folder.sh"

skip_without_tools Xvfb openbox xdotool import compare
skip_without_data_folder "$data"

mkdir -p "$artifacts"
make_work_folder
fail() {
  echo "FAIL: $*"
  cat "$work/game.log" 2>/dev/null
  exit 1
}

start_xvfb 1920x1080x24 "$work" || fail "Xvfb did not start"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
sleep 1

make_data_folder "$data" "$work/data"
conf="$work/config/tiva/settings.conf"
system_dat="$work/xdg/tiva/Save/system.dat"

start_game() {
  (cd "$work/data" && XDG_DATA_HOME="$work/xdg" XDG_CONFIG_HOME="$work/config" SDL_VIDEODRIVER=x11 \
     SDL_AUDIODRIVER=dummy exec "$tiva" --data . "$@") >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tiva_Demo$' | head -n1 || true)
  [ -n "$window" ] || fail "no Tiva_Demo window appeared"
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  sleep 2.5  # the title's fade-in
}
quit_game() {
  "$close_tool" "$window"
  for _ in $(seq 100); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      wait "$game_pid"
      local rc=$?
      game_pid=""
      [ "$rc" -eq 0 ] || fail "tiva exited with $rc"
      return 0
    fi
    sleep 0.05
  done
  fail "tiva did not exit after its window was closed"
}
key() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.15
}
shot() { import -window "$window" "$artifacts/$1"; }
same() {
  local diff
  diff=$(compare -metric AE "$artifacts/$1" "$artifacts/$2" null: 2>&1)
  [ "$diff" = 0 ] || fail "$1 and $2 differ in $diff pixels"
}
# Title to the options' second page, the cursor on the effects volume.
to_second_page() {
  key Down
  key Return
  sleep 2.5
  key Down
  key Down
}

# --- first run: full screen in the file, a window for this run only ---------------
mkdir -p "$(dirname "$system_dat")"
printf '\x32\x00\x00\x00\x00\x00\x00\x00' >"$system_dat"
start_game --windowed
width=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { split($2, g, "x"); print g[1] }')
[ "$width" -lt 1920 ] || fail "--windowed gave a window $width wide"
to_second_page
xdotool keydown Left
sleep 1
xdotool keyup Left
sleep 0.2
shot settings_e2e_1_second_page.png
key Down
key Return  # the Keys page
sleep 0.3
for _ in 1 2 3 4; do key Down; done
key Return  # dodge waits for a key
shot settings_e2e_2_keys_waiting.png
key f
shot settings_e2e_3_keys_bound.png
key Escape
key Return  # the Keys page again, its cursor at the top
sleep 0.3
shot settings_e2e_4_keys_again.png
key Escape
key Escape
sleep 2.5
quit_game

[ -f "$conf" ] || fail "no settings file at $conf"
grep -qx 'key.dodge = F' "$conf" || fail "settings.conf has no 'key.dodge = F': $(cat "$conf")"
grep -qx 'key.walk_up_left = E' "$conf" && fail "F was free, yet another action took E"
volume=$(sed -n 's/^effects_volume = //p' "$conf")
[ -n "$volume" ] && [ "$volume" -lt 100 ] && [ "$volume" -gt 0 ] || fail "effects_volume is '$volume'"
[ "$(od -An -tx1 "$system_dat" | tr -d ' \n')" = 3200000000000000 ] || fail "--windowed changed system.dat"
echo "first run: effects volume $volume, dodge on F"

# --- second run: both kept, and F dodges -------------------------------------------
cp "$conf" "$work/settings.before"
start_game --windowed --record "$work/run.replay"
to_second_page
shot settings_e2e_5_second_page_again.png
same settings_e2e_1_second_page.png settings_e2e_5_second_page_again.png
key Down
key Return
sleep 0.3
shot settings_e2e_6_keys_again.png
same settings_e2e_4_keys_again.png settings_e2e_6_keys_again.png
key f
key e
key Escape
key Escape
sleep 2.5
quit_game
cmp -s "$conf" "$work/settings.before" || fail "a run that changed nothing rewrote settings.conf"
# The recording holds the counters the game read: F's press as dodge (E), E's as nothing.
dodges=$(grep -c ' down E$' "$work/run.replay" || true)
[ "$dodges" = 1 ] || fail "the recording has $dodges presses of dodge, wanted 1: $(grep ' down ' "$work/run.replay")"
grep -q ' down F$' "$work/run.replay" && fail "the recording holds the physical key F"
echo "second run: both kept, F dodges and E does not"
