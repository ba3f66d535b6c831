#!/usr/bin/env bash
# A run played in a real window with tiva --record, played back by tiva-replay: the
# replay draws the very picture the player's F12 took, at the frame it was taken, and
# leaves the same settings file. The run is ended by SIGTERM, which must still close
# the recording properly.
#
#   record_replay.sh TIVA TIVA_REPLAY DATA_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no Xvfb, xdotool, ImageMagick or data).
set -uo pipefail
tiva=$(realpath "$1")
replay=$(realpath "$2")
data=$(realpath "$3")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
skip_without_tools Xvfb xdotool compare
skip_without_data_folder "$data"

make_work_folder

# The command line first: the option needs its file, and a file that cannot be made
# stops the game before anything starts.
SDL_VIDEODRIVER=dummy "$tiva" --data "$data" --record >"$work/out" 2>&1
[ $? = 2 ] && grep -q "needs a file" "$work/out" || fail "--record without a file: $(cat "$work/out")"
XDG_DATA_HOME="$work/xdg0" SDL_VIDEODRIVER=dummy "$tiva" --data "$data" --record "$work/no/such/run.replay" \
  >"$work/out" 2>&1
[ $? = 1 ] && grep -q "cannot write the recording" "$work/out" || fail "unwritable recording: $(cat "$work/out")"

start_xvfb 1280x720x24 "$work" || exit 1
make_data_folder "$data" "$work/data"
mkdir -p "$work/cwd"
# A relative path is the player's own, not the data folder's.
(cd "$work/cwd" && XDG_DATA_HOME="$work/xdg" SDL_VIDEODRIVER=x11 exec "$tiva" --data "$work/data" \
  --record run.replay) >"$work/tiva.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tiva_Demo$' | head -n1 || true)
if [ -z "$window" ]; then echo "no Tiva_Demo window appeared"; cat "$work/tiva.log"; exit 1; fi

recording="$work/cwd/run.replay"
wait_frames 60            # the title's fade-in
press Down
press Return
wait_frames 150           # the title's fade-out, then OPTIONS and its fade-in
press Right
press Right
press Escape
wait_frames 150           # the fade-out, back to the title and its fade-in
press Down
press F12
for _ in $(seq 100); do
  shot=$(ls "$work/xdg/tiva/Screenshots/"*.png 2>/dev/null | head -n1)
  [ -n "$shot" ] && break
  sleep 0.05
done
[ -n "$shot" ] || fail "F12 saved no screenshot: $(cat "$work/tiva.log")"

kill -TERM "$game_pid"
if ended_within 10 "$game_pid"; then
  [ "$status" = 0 ] || fail "tiva ended with $status after SIGTERM"
else
  fail "tiva did not end after SIGTERM"
fi
game_pid=""
[ -s "$recording" ] || { fail "no recording in $recording: $(cat "$work/tiva.log")"; exit 1; }
grep -q "recorded in run.replay" "$work/tiva.log" || fail "tiva did not say where the run went"
grep -qE '^seed [0-9]+$' "$recording" || fail "the recording names no seed"
grep -qE '^settings( [0-9a-f]{2}){8}$' "$recording" || fail "the recording names no settings"
tail -n1 "$recording" | grep -qE '^[0-9]+ end$' || fail "the recording does not end with its last frame"

# The replay, with a shot at the frame whose keys first held F12: the frame F12 saved.
frame=$(awk '$2 == "down" && $3 == "F12" { print $1; exit }' "$recording")
[ -n "$frame" ] || { fail "F12 is not in the recording"; exit 1; }
cp "$recording" "$work/run-shot.replay"
echo "$frame shot $work/replay.png" >>"$work/run-shot.replay"
if ! SDL_AUDIODRIVER=dummy "$replay" --data "$work/data" --saves "$work/replay-saves" "$work/run-shot.replay" \
  >"$work/replay.log" 2>&1; then
  fail "tiva-replay failed: $(cat "$work/replay.log")"
fi
differing=$(compare -metric AE "$shot" "$work/replay.png" null: 2>&1)
[ "$differing" = 0 ] || fail "the replay's frame $frame differs from the game's F12 picture in $differing pixels"

live=$(od -An -tx1 "$work/xdg/tiva/Save/system.dat" | tr -d ' \n')
replayed=$(od -An -tx1 "$work/replay-saves/Save/system.dat" 2>/dev/null | tr -d ' \n')
[ "$live" != 3200000000000000 ] || fail "the options did not change the volume in the game"
[ "$live" = "$replayed" ] || fail "the game saved settings $live, the replay $replayed"

if ((failures > 0)); then
  echo "--- recording"; cat "$recording"; echo "--- game"; cat "$work/tiva.log"
  exit 1
fi
echo "recorded $(wc -l <"$recording") lines; the replay's frame $frame equals the game's F12 picture"
