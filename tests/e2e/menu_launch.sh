#!/usr/bin/env bash
# What a start from a desktop menu sees, in a real X display (Xvfb): when the game finds
# no data, or no video driver it can use, and standard error is no terminal, a message
# box says why (its picture goes to ARTIFACT_DIR) and the game ends with status 1 once
# it is closed; started from a terminal it only says so there and ends at once. The
# game's window carries the class the desktop entry names, so that docks match the two.
#
#   menu_launch.sh TIVA DATA_DIR DESKTOP_ENTRY ARTIFACT_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no data folder or X tools).
set -uo pipefail
tiva=$(realpath "$1")
data=$(realpath "$2")
entry=$(realpath "$3")
artifacts=$(realpath -m "$4")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
skip_without_data_folder "$data"
skip_without_tools Xvfb xdotool xwininfo import script
mkdir -p "$artifacts"

work=$(mktemp -d)
pid=""
xvfb_pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_DATA_HOME="$work/xdg" SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
start_xvfb 1280x720x24 "$work" || exit 1

# window_named NAME: the id of the first top-level window called exactly NAME, within
# 30 s. SDL's message box names itself in UTF-8 only, which xdotool cannot match.
window_named() {
  local id
  for _ in $(seq 300); do
    id=$(xwininfo -root -children 2>/dev/null | awk -v name="\"$1\":" '$2 == name { print $1; exit }')
    [ -n "$id" ] && { printf '%d\n' "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Each case: its name, what standard error must say, the environment and arguments.
cases=(
  "no-data|cannot find the game's data|--data $work/nowhere"
  "no-video-driver|no display to open the game's window on|SDL_VIDEODRIVER=wayland --data $data"
)
for case in "${cases[@]}"; do
  IFS='|' read -r name said start <<<"$case"
  read -ra words <<<"$start"
  envs=()
  args=()
  for word in "${words[@]}"; do
    if [[ $word == *=* && ${#args[@]} == 0 ]]; then envs+=("$word"); else args+=("$word"); fi
  done

  # From a menu: standard error is a file.
  env "${envs[@]}" "$tiva" "${args[@]}" >"$work/$name.out" 2>"$work/$name.err" &
  pid=$!
  if box=$(window_named Tiva); then
    sleep 0.5
    import -window "$box" "$artifacts/start_error_$name.png" 2>/dev/null || fail "$name: no picture of the box"
    # A box that is not listening yet misses the key; it is pressed again then.
    closed=""
    for _ in 1 2 3 4 5; do
      xdotool key --window "$box" Return
      ended_within 2 "$pid" && { closed=1; break; }
    done
    if [ -n "$closed" ]; then
      pid=""
      [ "$status" = 1 ] || fail "$name: status $status after the box, wanted 1"
    else
      fail "$name: the game did not end when its box was closed"
    fi
  else
    fail "$name: no message box appeared; said: $(cat "$work/$name.err")"
  fi
  grep -qF "$said" "$work/$name.err" || fail "$name: standard error lacks '$said': $(cat "$work/$name.err")"

  # From a terminal: no box to wait for.
  env "${envs[@]}" timeout 10 script -qec "$(printf '%q ' "$tiva" "${args[@]}")" /dev/null >"$work/$name.tty" 2>&1
  status=$?
  [ "$status" = 1 ] || fail "$name from a terminal: status $status, wanted 1: $(cat "$work/$name.tty")"
  grep -qF "$said" "$work/$name.tty" || fail "$name from a terminal did not say '$said'"
done

# --- the window's class is the desktop entry's --------------------------------------
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$class" = "$(basename "$entry" .desktop)" ] ||
  fail "StartupWMClass '$class' is not the entry's name $(basename "$entry" .desktop)"
"$tiva" --data "$data" >"$work/game.log" 2>&1 &
pid=$!
if window=$(window_named Tiva_Demo); then
  pattern="^${class//./\\.}\$"
  xdotool search --class "$pattern" | grep -qx "$window" || fail "the window's class is not $class"
  xdotool search --classname "$pattern" | grep -qx "$window" || fail "the window's instance name is not $class"
else
  fail "the game's window did not appear: $(cat "$work/game.log")"
fi
kill -s TERM "$pid"
ended_within 5 "$pid" && pid=""

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "passed; the boxes are in $artifacts"
