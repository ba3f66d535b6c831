#!/usr/bin/env bash
# How the game starts and ends as a desktop program: its command line, a clear message
# and a failure status without data or display (and no folders made), one copy at a
# time per player (the lock goes with a killed copy), SIGTERM and SIGINT in the loop and
# while a dialog is up, and dialog texts on standard error.
#
#   desktop_start.sh TIVA DATA_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no data folder).
set -uo pipefail
tiva=$(realpath "$1")
data=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
skip_without_data_folder "$data"

work=$(mktemp -d)
pids=()
xvfb_pid=""
cleanup() {
  for pid in "${pids[@]}" $xvfb_pid; do kill -9 "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/cwd"
cd "$work/cwd"
export XDG_DATA_HOME="$work/xdg" HOME="$work/home" SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

# run STATUS TEXT ARGS...: the game ends by itself with STATUS and says TEXT.
run() {
  local want=$1 text=$2
  shift 2
  timeout 20 "$@" >"$work/out.txt" 2>"$work/err.txt"
  local got=$?
  [ "$got" = "$want" ] || fail "$*: status $got, wanted $want; said: $(cat "$work/out.txt" "$work/err.txt")"
  grep -qF -- "$text" "$work/out.txt" "$work/err.txt" || fail "$*: did not say '$text'; said: $(cat "$work/err.txt")"
}
nothing_made() {
  [ ! -e "$work/xdg" ] && [ ! -e "$work/home" ] || fail "$1: a player folder was made"
  [ -z "$(ls -A "$work/cwd")" ] || fail "$1: something was made where it started: $(ls -A "$work/cwd")"
}

# --- the command line ------------------------------------------------------------
run 0 "usage: tiva" "$tiva" --help
run 0 "tiva " "$tiva" --version
grep -Eq '^tiva [0-9]+\.[0-9]+\.[0-9]+$' "$work/out.txt" || fail "--version said $(cat "$work/out.txt")"
run 2 "usage: tiva [--data DIR]" "$tiva" --fullscreen
run 2 "unknown option '--fullscreen'" "$tiva" --fullscreen
run 2 "usage: tiva" "$tiva" --data
run 2 "--lang takes one of ja, en" "$tiva" --lang=fr
run 2 "usage: tiva" "$tiva" somefile
nothing_made "the command line"

# --- no data ---------------------------------------------------------------------
# A copy of the program with no data beside it, and a named folder without data.
mkdir -p "$work/bin"
cp "$tiva" "$work/bin/tiva"
run 1 "cannot find the game's data" "$work/bin/tiva"
grep -qF "$work/bin/data" "$work/err.txt" || fail "the folders tried are not named: $(cat "$work/err.txt")"
run 1 "$work/nowhere" "$tiva" --data "$work/nowhere"
nothing_made "no data"

# --- no display ------------------------------------------------------------------
run 1 "no display" "$tiva" --data "$data"

# --- one copy at a time ----------------------------------------------------------
start() {  # starts a copy that draws nowhere; sets pid
  SDL_VIDEODRIVER=dummy "$tiva" --data "$data" >"$work/$1.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 200); do
    [ -s "$work/xdg/tiva/Save/system.dat" ] && break
    sleep 0.05
  done
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "copy $1 did not start: $(cat "$work/$1.log")"
}
start first
first=$pid
run 1 "already running" env SDL_VIDEODRIVER=dummy "$tiva" --data "$data"
for signal in TERM INT; do
  kill -s "$signal" "$first"
  if ended_within 5 "$first"; then
    [ "$status" = 0 ] || fail "SIG$signal ended the game with status $status"
  else
    fail "SIG$signal did not end the game"
  fi
  start "after-$signal"
  first=$pid
done
# A copy that is killed outright leaves no lock behind.
kill -9 "$first"
wait "$first" 2>/dev/null
start after-kill
kill -s TERM "$pid"
ended_within 5 "$pid" || fail "SIGTERM did not end the last copy"
[ "$(stat -c %s "$work/xdg/tiva/Save/system.dat")" = 8 ] || fail "system.dat is not 8 bytes"

# --- a dialog: its text on standard error, and SIGTERM still ends the game ---------
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  make_data_folder "$data" "$work/broken"
  rm "$work/broken/Font"
  mkdir -p "$work/broken/Font"
  : >"$work/broken/Font/mplus-1c-black.ttf"
  cp "$data/Font/mplus-1c-medium.ttf" "$work/broken/Font/"
  start_xvfb 1280x720x24 "$work" || fail "Xvfb did not start"
  # A Japanese desktop: the game speaks Japanese, and its dialog adds the English line.
  LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8 SDL_VIDEODRIVER=x11 "$tiva" --data "$work/broken" >"$work/dialog.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  xvfb_pid_saved=$xvfb_pid
  dialog=""
  for _ in $(seq 100); do
    grep -q "Could not load the font file Font/mplus-1c-black.ttf" "$work/dialog.log" && break
    sleep 0.1
  done
  grep -q "読み込み失敗" "$work/dialog.log" || fail "the dialog's text is not on standard error: $(cat "$work/dialog.log")"
  sleep 1  # the dialog is up and waits for a click
  kill -s TERM "$pid"
  if ended_within 5 "$pid"; then
    [ "$status" = 0 ] || fail "SIGTERM during the dialog: status $status"
  else
    fail "SIGTERM did not end the game while its dialog was up"
  fi
  kill "$xvfb_pid_saved" 2>/dev/null
  xvfb_pid=""
else
  echo "no Xvfb or xdotool: the dialog check is skipped"
fi

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "passed"
