#!/usr/bin/env bash
# Frame pacing, idle cost and time to the first frame of the real game, each under a
# fresh Xvfb of the game's size, with the machine's load printed beside every figure.
#
#   bench/pacing.sh BUILD_DIR [what...]
#
# what: pacing (the title for 22 s: 600-frame spans, 60-frame blocks, frame intervals,
# processor time), battle (the same in battle 1), busy (the same in battle 19, one of
# the fullest), alone (the title without helper threads), first (the first frame, 10
# starts), trace (one start under strace, summarised by phase). Default: first pacing battle.
#
# PACING_SCREEN=1920x1080 (or any size) runs on a screen of that size with openbox, so that
# the game's full screen covers it scaled; the default is the game's own 1280x720, without
# a window manager. PACING_RENDERER=opengl draws through SDL's OpenGL renderer (Mesa on
# the processor where there is no graphics card) instead of the software one.
set -euo pipefail
build=$(realpath "${1:?usage: bench/pacing.sh BUILD_DIR [first|pacing|battle|busy|alone|trace]...}")
shift
what=("$@")
[ ${#what[@]} -gt 0 ] || what=(first pacing battle)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../tests/e2e/data_folder.sh"
tool="$build/bench/bench_frame_pacing"
[ -x "$tool" ] || { echo "build the bench_frame_pacing target first"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  if [ -n "$wm_pid" ] && kill -0 "$wm_pid" 2>/dev/null; then kill "$wm_pid"; fi
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT
screen=${PACING_SCREEN:-1280x720}
start_xvfb "${screen}x24" "$work"
if [ "$screen" != 1280x720 ]; then
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  sleep 1
fi
export SDL_VIDEODRIVER=x11 TIVA_ASSET_DIR="$build/data"
[ -z "${PACING_RENDERER:-}" ] || export SDL_RENDER_DRIVER=$PACING_RENDERER

for w in "${what[@]}"; do
  echo "== $w on $screen${SDL_RENDER_DRIVER:+ through $SDL_RENDER_DRIVER}  ($(date -u +%H:%M:%S) load $(cut -d' ' -f1-3 /proc/loadavg))"
  case $w in
    pacing) "$tool" --seconds ${PACING_SECONDS:-22} ;;
    battle) "$tool" --seconds ${PACING_SECONDS:-22} --battle 1 ;;
    busy) "$tool" --seconds ${PACING_SECONDS:-22} --battle 19 ;;
    alone) "$tool" --seconds ${PACING_SECONDS:-22} --helpers 0 ;;
    first)
      for _ in $(seq 10); do
        "$tool" --first-frame --launched-at "$(date +%s%N)"
      done | tee "$work/first"
      spread() {  # min, median and max of one column
        sort -n | awk '{v[NR] = $1} END {printf "min %.1f median %.1f max %.1f", v[1], v[int((NR + 1) / 2)], v[NR]}'
      }
      echo "first title frame ms: $(awk '{print $6}' "$work/first" | spread)"
      echo "  main reached ms: $(awk '{print $2}' "$work/first" | spread); empty present ms: $(awk '{print $4}' "$work/first" | spread)"
      ;;
    trace)
      # One start under strace (which slows every system call): when each phase began,
      # in ms after the program was started.
      strace -f -ttt -e trace=execve,openat,connect,clock_nanosleep,exit_group \
        -o "$work/trace" "$tool" --first-frame
      awk 'NR == 1 {t0 = $2}
        function at(what) {if (!(what in seen)) {seen[what] = 1; printf "  %-44s %7.1f ms\n", what, ($2 - t0) * 1000}}
        /openat\(.*\.so/ {last_lib = $2}
        /connect\(.*X11-unix/ {lib_end = last_lib; at("window system connected (libraries loaded before)")}
        /execve\(.*dbus-launch/ {at("dbus-launch tried")}
        /openat\(.*\/Compose"/ {at("X input method set up (compose table looked up)")}
        /openat\(.*libSDL2_mixer/ {at("sound library opened (in the background)")}
        /clock_nanosleep.*tv_nsec=10000000/ {n10++}
        /openat\(.*Font\/mplus/ {at("font files read")}
        /openat\(.*Images\/Title/ {at("title pictures read")}
        /openat\(.*Sounds\// {at("sounds read")}
        /exit_group/ {at("exit")}
        END {printf "  %-44s %7.1f ms\n", "last library opened", (lib_end - t0) * 1000;
             printf "  %-44s %7d\n", "10 ms sleeps (window-system polls)", n10}' "$work/trace"
      ;;
    *) echo "unknown: $w"; exit 2 ;;
  esac
  echo "   (load after: $(cut -d' ' -f1-3 /proc/loadavg))"
done
