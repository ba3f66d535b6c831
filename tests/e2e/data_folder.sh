# Sourced by the end-to-end scripts.
#
# fail MESSAGE says that a check failed and counts it in $failures.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# ended_within SECONDS PID waits for the process PID (a child of the script) to end and
# sets $status to its exit status; returns 1 when it is still running after SECONDS.
ended_within() {
  status=""
  for _ in $(seq $(($1 * 20))); do
    if ! kill -0 "$2" 2>/dev/null; then
      wait "$2"
      status=$?
      return 0
    fi
    sleep 0.05
  done
  return 1
}

# le16 N, le32 N: N as little-endian bytes.
le_bytes() { local i; for ((i = 0; i < $2; i++)); do printf "$(printf '\\x%02x' $(($1 >> (8 * i) & 255)))"; done; }
le16() { le_bytes "$1" 2; }
le32() { le_bytes "$1" 4; }

# zip_claiming NAME DECLARED METHOD DATA-FILE writes a zip of one entry NAME holding
# DATA-FILE, stored (METHOD 0) or deflated (8), whose headers declare DECLARED bytes once
# unpacked and no checksum.
zip_claiming() {
  local name=$1 declared=$2 method=$3 body=$4 size
  size=$(stat -c %s "$body")
  common() {
    le16 20; le16 0; le16 "$method"; le16 0; le16 33; le32 0; le32 "$size"; le32 "$declared"; le16 ${#name}; le16 0
  }
  printf 'PK\x03\x04'; common; printf '%s' "$name"; cat "$body"
  printf 'PK\x01\x02'; le16 20; common; le16 0; le16 0; le16 0; le32 0; le32 0; printf '%s' "$name"
  printf 'PK\x05\x06'; le16 0; le16 0; le16 1; le16 1; le32 $((46 + ${#name})); le32 $((30 + ${#name} + size)); le16 0
}

# deflated_zeros BYTES: that many zero bytes as a raw deflate stream.
deflated_zeros() { head -c "$1" /dev/zero | gzip -1 | tail -c +11 | head -c -8; }
#
# make_data_folder SRC DEST makes a fresh data folder that shares the pack's Images,
# Sounds and Font but has no Save yet.
make_data_folder() {
  local src=$1 dest=$2 part
  mkdir -p "$dest"
  for part in Images Sounds Font; do
    if [ -e "$src/$part" ]; then ln -s "$(cd "$src" && pwd)/$part" "$dest/$part"; fi
  done
  for part in "$src"/*.yrz; do
    if [ -e "$part" ]; then ln -s "$(cd "$src" && pwd)/$(basename "$part")" "$dest/$(basename "$part")"; fi
  done
}

# start_off_screen PROGRAM WORK starts the game PROGRAM with no arguments from
# WORK/elsewhere, off screen and silent, with WORK/xdg as the player's folder and its
# output in WORK/game.log; sets game_pid and waits until its settings are written, then
# a second more. Returns 1 when it has ended by then.
start_off_screen() {
  local program=$1 work=$2
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && XDG_DATA_HOME="$work/xdg" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    exec "$program") >"$work/game.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/xdg/tiva/Save/system.dat" ] && break
    sleep 0.1
  done
  sleep 1
  kill -0 "$game_pid" 2>/dev/null
}

# start_xvfb SIZE WORK starts a display of its own (SIZE like 1280x720x24) and sets
# xvfb_pid and DISPLAY; Xvfb picks a free display number itself and writes it to fd 3
# once it accepts clients. Returns 1 (with Xvfb's log) when it does not start.
start_xvfb() {
  local size=$1 work=$2
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start"
    cat "$work/xvfb.log"
    return 1
  fi
  export DISPLAY=":$(head -n1 "$work/display")"
}

# skip_without_tools TOOL... ends the script as skipped (77) when a TOOL is not installed.
skip_without_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

# make_work_folder makes $work and, at exit, ends whichever of the game ($game_pid), the
# window manager ($wm_pid) and the display ($xvfb_pid) were started, then removes $work.
make_work_folder() {
  work=$(mktemp -d)
  xvfb_pid=""
  wm_pid=""
  game_pid=""
  trap end_work_folder EXIT
}
end_work_folder() {
  local pid
  for pid in "$game_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}

# skip_without_data_folder DIR ends the script as skipped (77) when DIR is no data folder.
skip_without_data_folder() {
  if [ ! -d "$1/Font" ]; then
    echo "no data folder at $1 (build the 'data' target); skipping"
    exit 77
  fi
}

# replay_preamble TIVA_REPLAY DATA_DIR INPUT ARTIFACT_DIR PACK_FILE: the start every replay
# check shares. Sets $replay, $data, $input (a script or a folder of them) and
# $artifacts, skips (exit 77) when PACK_FILE, a picture the check needs, is not in the
# data folder or ImageMagick's identify is missing, and makes $work, removed on exit.
replay_preamble() {
  replay=$(realpath "$1")
  data=$(realpath "$2")
  input=$(realpath "$3")
  artifacts=$(realpath -m "$4")
  [ -f "$data/$5" ] || { echo "SKIP: no asset pack in $data (build target data)"; exit 77; }
  command -v identify >/dev/null || { echo "SKIP: identify is not installed"; exit 77; }
  mkdir -p "$artifacts"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# check_shot_pair NAME FIRST SECOND LOW HIGH: the picture FIRST must be 1280 x 720, its
# mean brightness between LOW and HIGH, both excluded (a black screen is about 0, a
# white one 1), and byte-identical to SECOND, the same shot of a second run. It is kept
# in $artifacts.
check_shot_pair() {
  local name=$1 first=$2 second=$3 low=$4 high=$5 shot size mean
  shot=$(basename "$first")
  size=$(identify -format '%wx%h' "$first" 2>/dev/null)
  mean=$(identify -format '%[fx:mean]' "$first" 2>/dev/null || echo 0)
  if [ "$size" != 1280x720 ]; then
    fail "$name: $shot is '$size'"
  elif ! awk -v m="$mean" -v lo="$low" -v hi="$high" 'BEGIN { exit !(m > lo && m < hi) }'; then
    fail "$name: $shot has mean brightness $mean, outside ($low, $high)"
  elif ! cmp -s "$first" "$second"; then
    fail "$name: $shot differs between two runs"
  fi
  cp "$first" "$artifacts/$shot"
}

# press KEY holds an X key long enough for any frame to see it, short of auto-repeat.
press() {
  xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.1
}

# For a run recorded with tiva --record into $recording: the last frame it has written,
# and wait_frames N, which waits until N more frames are in it. A loaded machine runs the
# game slower than real time, so steps wait for frames, not seconds: Shift, which nothing
# reads, is tapped until the recording shows a late enough frame.
last_frame() { awk '$1 ~ /^[0-9]+$/ { f = $1 } END { print f + 0 }' "$recording" 2>/dev/null || echo 0; }
wait_frames() {
  local until=$(($(last_frame) + $1))
  for _ in $(seq 300); do
    xdotool keydown Shift_L; sleep 0.05; xdotool keyup Shift_L; sleep 0.1
    [ "$(last_frame)" -ge "$until" ] && return 0
  done
  fail "the game did not reach frame $until"
}
