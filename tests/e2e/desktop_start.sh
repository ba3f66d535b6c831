#!/usr/bin/env bash
# How the game starts and ends as a desktop program: its command line, a clear message
# and a failure status without data or display (and no folders made), one copy at a
# time per player (the lock goes with a killed copy, and odd files in the player's
# folder do not open it), SIGTERM and SIGINT in the loop, while a file that never
# answers (a FIFO) blocks it, and while a dialog is up (nothing of the game is left
# behind), and dialog texts on standard error.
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
# The processes of the game started here, children of its children included: those
# that run the program and carry this run's player folder.
game_processes() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/exe" 2>/dev/null)" = "$tiva" ] || continue
    tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qxF "XDG_DATA_HOME=$work/xdg" && echo "${p#/proc/}"
  done
}
cleanup() {
  for pid in "${pids[@]}" $(game_processes) $xvfb_pid; do kill -9 "$pid" 2>/dev/null; done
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
run 2 "usage: tiva [--data DIR]" "$tiva" --full-screen
run 2 "unknown option '--full-screen'" "$tiva" --full-screen
run 2 "--windowed and --fullscreen together" "$tiva" --windowed --fullscreen
run 0 "--windowed, --fullscreen" "$tiva" --windowed --help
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
# start NAME [COMMAND...] starts a copy that draws nowhere (by default the game, for
# the player folder $player) and waits until it runs; sets pid.
player="$work/xdg"
start() {
  local name=$1
  shift
  (($#)) || set -- env SDL_VIDEODRIVER=dummy "$tiva" --data "$data"
  "$@" >"$work/$name.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 200); do
    [ -s "$player/tiva/Save/system.dat" ] && break
    sleep 0.05
  done
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "copy $name did not start: $(cat "$work/$name.log")"
}
# stop SIGNAL WHAT: the signal ends the copy $pid within five seconds, with status 0.
stop() {
  kill -s "$1" "$pid" 2>/dev/null
  if ! ended_within 5 "$pid"; then
    fail "SIG$1 did not end $2"
    kill -9 "$pid"
  elif [ "$status" != 0 ]; then
    fail "SIG$1 ended $2 with status $status"
  fi
}
start first
run 1 "already running" env SDL_VIDEODRIVER=dummy "$tiva" --data "$data"
for signal in TERM INT; do
  stop "$signal" "the game"
  start "after-$signal"
done
# A copy that is killed outright leaves no lock behind.
kill -9 "$pid"
wait "$pid" 2>/dev/null
start after-kill
stop TERM "the last copy"
[ "$(stat -c %s "$work/xdg/tiva/Save/system.dat")" = 8 ] || fail "system.dat is not 8 bytes"

# Odd things where an older game kept its lock file (a folder; a link that leads to
# itself, as a file nobody may open would be) leave the game no less single.
for odd in folder loop; do
  rm -rf "$work/xdg/tiva/tiva.lock"
  case $odd in
    folder) mkdir "$work/xdg/tiva/tiva.lock" ;;
    loop) ln -s tiva.lock "$work/xdg/tiva/tiva.lock" ;;
  esac
  start "lock-$odd"
  run 1 "already running" env SDL_VIDEODRIVER=dummy "$tiva" --data "$data"
  stop TERM "the copy beside a tiva.lock $odd"
done
rm -rf "$work/xdg/tiva/tiva.lock"
# Where the folder itself cannot be locked (NFS locks only what is open for writing;
# here a folder its player may not list), a file in it keeps the game single.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  chmod 755 "$work"
  mkdir -p "$work/unlisted/tiva"
  chown 65534:65534 "$work/unlisted/tiva"
  chmod 300 "$work/unlisted/tiva"
  unlisted=(setpriv --reuid=65534 --regid=65534 --clear-groups
            env XDG_DATA_HOME="$work/unlisted" SDL_VIDEODRIVER=dummy "$tiva" --data "$data")
  player="$work/unlisted" start unlisted "${unlisted[@]}"
  run 1 "already running" "${unlisted[@]}"
  stop TERM "the copy in a folder it may not list"
fi

# --- files that never answer -----------------------------------------------------
# A FIFO in place of the settings file: the game does not wait for a writer that
# never comes, says so, starts with the defaults in a real file, and ends on SIGTERM.
settings="$work/xdg/tiva/Save/system.dat"
rm -f "$settings"
mkfifo "$settings"
start fifo
[ -f "$settings" ] || fail "a FIFO as the settings file held the game up: $(cat "$work/fifo.log")"
grep -qF "$settings" "$work/fifo.log" || fail "the FIFO as the settings file was not named: $(cat "$work/fifo.log")"
stop TERM "the game with a FIFO as its settings file"
rm -f "$settings"
# A FIFO named as the recording: refused at once, and SIGTERM could end it anyway.
mkfifo "$work/run.fifo"
SDL_VIDEODRIVER=dummy "$tiva" --data "$data" --record "$work/run.fifo" >"$work/fifo.log" 2>&1 &
pid=$!
pids+=("$pid")
sleep 1
kill -s TERM "$pid" 2>/dev/null
if ended_within 5 "$pid"; then
  [ "$status" = 1 ] && grep -q "cannot write the recording $work/run.fifo" "$work/fifo.log" ||
    fail "a FIFO as the recording: status $status, said $(cat "$work/fifo.log")"
else
  fail "SIGTERM did not end the game with a FIFO as its recording"
  kill -9 "$pid"
fi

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
    grep -qs "Could not load the font file Font/mplus-1c-black.ttf" "$work/dialog.log" && break
    sleep 0.1
  done
  grep -q "読み込み失敗" "$work/dialog.log" || fail "the dialog's text is not on standard error: $(cat "$work/dialog.log")"
  sleep 1  # the dialog is up and waits for a click
  stop TERM "the game while its dialog was up"
  # The dialog was a process of its own, with the player's folder open: it goes with
  # the game, and the next start is not turned away.
  for _ in $(seq 40); do
    [ -z "$(game_processes)" ] && break
    sleep 0.05
  done
  left=$(game_processes)
  [ -z "$left" ] || fail "SIGTERM during the dialog left processes of the game: $left"
  start after-dialog
  stop TERM "the copy started after the dialog"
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
