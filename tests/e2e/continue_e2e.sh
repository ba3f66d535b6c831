#!/usr/bin/env bash
# CONTINUE in a real window: the title without a save and with one, CONTINUE chosen with
# the keys and the lounge reached, NEWGAME's question over a save; the run is recorded
# with tiva --record, and tiva-replay plays it back to the very picture the player's F12
# took in the lounge.
#
#   continue_e2e.sh TIVA TIVA_REPLAY DATA_DIR REPLAYS_DIR ARTIFACT_DIR
#
# The save is made by the game itself: tiva-replay entering the lounge from
# REPLAYS_DIR/lounge_rest.progress writes its resume record.
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no Xvfb, xdotool, ImageMagick or data).
set -uo pipefail
tiva=$(realpath "$1")
replay=$(realpath "$2")
data=$(realpath "$3")
replays=$(realpath "$4")
artifacts=$(realpath -m "$5")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
skip_without_tools Xvfb xdotool import compare
skip_without_data_folder "$data"

mkdir -p "$artifacts"
make_work_folder
make_data_folder "$data" "$work/data"

# --- a save, written by the lounge itself ----------------------------------------------
echo "60 end" >"$work/enter.replay"
SDL_AUDIODRIVER=dummy "$replay" --data "$work/data" --saves "$work/made" --progress "$replays/lounge_rest.progress" \
  "$work/enter.replay" >"$work/made.log" 2>&1 || fail "tiva-replay did not enter the lounge: $(cat "$work/made.log")"
made="$work/made/Save/resume.dat"
[ "$(stat -c %s "$made" 2>/dev/null)" = 124 ] || { fail "the lounge wrote no resume record"; exit 1; }

start_xvfb 1280x720x24 "$work" || exit 1

shot() { import -window root "$artifacts/$1"; }
# Starts tiva with the player's folder $1 and further arguments; sets game_pid, window.
start_game() {
  local xdg=$1
  shift
  (cd "$work/cwd" && XDG_DATA_HOME="$xdg" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$tiva" \
    --data "$work/data" "$@") >>"$work/tiva.log" 2>&1 &
  game_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tiva_Demo$' | head -n1 || true)
  [ -n "$window" ] || { fail "no Tiva_Demo window appeared: $(cat "$work/tiva.log")"; exit 1; }
}
stop_game() {
  kill -TERM "$game_pid"
  if ended_within 10 "$game_pid"; then
    [ "$status" = 0 ] || fail "tiva ended with $status after SIGTERM"
  else
    fail "tiva did not end after SIGTERM"
  fi
  game_pid=""
}
mkdir -p "$work/cwd"

# --- no save: the title as it always was ----------------------------------------------
mkdir -p "$work/fresh/tiva/Save"
start_game "$work/fresh"
sleep 2.5  # the fade-in, on a loaded machine
shot continue_e2e_1_title_no_save.png
press Return
sleep 0.5
shot continue_e2e_2_gamestart_no_save.png
stop_game
[ ! -e "$work/fresh/tiva/Save/resume.dat" ] || fail "the title wrote a resume record"

# --- with a save, recorded ------------------------------------------------------------
mkdir -p "$work/xdg/tiva/Save"
cp "$made" "$work/xdg/tiva/Save/resume.dat"
touch -d '-1 minute' "$work/xdg/tiva/Save/resume.dat"
start_game "$work/xdg" --record run.replay
recording="$work/cwd/run.replay"
wait_frames 60
shot continue_e2e_3_title_with_save.png
press Return
wait_frames 5
shot continue_e2e_4_continue_offered.png
press Down
press Return
wait_frames 5
shot continue_e2e_5_newgame_question.png
press Escape
press Up
press Return
wait_frames 150  # the title's fade-out, the lounge's fade-in
press F12
for _ in $(seq 100); do
  lounge=$(ls "$work/xdg/tiva/Screenshots/"*.png 2>/dev/null | head -n1)
  [ -n "$lounge" ] && break
  sleep 0.05
done
[ -n "$lounge" ] || fail "F12 saved no screenshot: $(cat "$work/tiva.log")"
cp "$lounge" "$artifacts/continue_e2e_6_lounge.png"
stop_game

# The lounge was entered: it wrote its resume record again, with the same progress, and
# the story's own save file was not touched.
saved="$work/xdg/tiva/Save/resume.dat"
[ "$(find "$saved" -mmin -1 | wc -l)" = 1 ] || fail "the lounge did not write its resume record"
cmp -s "$saved" "$made" || fail "the resumed progress differs from the save"
[ ! -e "$work/xdg/tiva/Save/savedata.dat" ] || fail "CONTINUE wrote Save/savedata.dat"
for pic in 3_title_with_save 4_continue_offered 5_newgame_question; do
  ! cmp -s "$artifacts/continue_e2e_$pic.png" "$artifacts/continue_e2e_2_gamestart_no_save.png" ||
    fail "$pic looks like the title without a save"
done

# --- the recording replays to the same lounge picture ---------------------------------
grep -qE '^continue( [0-9a-f]{2}){124}$' "$recording" || fail "the recording names no resume record"
frame=$(awk '$2 == "down" && $3 == "F12" { print $1; exit }' "$recording")
[ -n "$frame" ] || { fail "F12 is not in the recording"; exit 1; }
cp "$recording" "$work/run-shot.replay"
echo "$frame shot $work/replay.png" >>"$work/run-shot.replay"
SDL_AUDIODRIVER=dummy "$replay" --data "$work/data" --saves "$work/replay-saves" "$work/run-shot.replay" \
  >"$work/replay.log" 2>&1 || fail "tiva-replay failed: $(cat "$work/replay.log")"
differing=$(compare -metric AE "$lounge" "$work/replay.png" null: 2>&1)
[ "$differing" = 0 ] || fail "the replay's frame $frame differs from the game's F12 picture in $differing pixels"
cp "$work/replay.png" "$artifacts/continue_e2e_7_replayed_lounge.png" 2>/dev/null

if ((failures > 0)); then
  echo "--- recording"; cat "$recording"; echo "--- game"; cat "$work/tiva.log"
  exit 1
fi
echo "passed; screenshots in $artifacts"
