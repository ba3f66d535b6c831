#!/usr/bin/env bash
# Frame pacing, idle cost and time to the first frame of the real game, each under a
# fresh Xvfb of the game's size, with the machine's load printed beside every figure.
#
#   bench/pacing.sh BUILD_DIR [what...]
#
# what: pacing (the title for 22 s: 600-frame spans, 60-frame blocks, frame intervals,
# processor time), battle (the same in battle 1), alone (the title without helper
# threads), first (the first frame, 10 starts), trace (one start under strace,
# summarised by phase). Default: first pacing battle.
set -euo pipefail
build=$(realpath "${1:?usage: bench/pacing.sh BUILD_DIR [first|pacing|battle|alone|trace]...}")
shift
what=("$@")
[ ${#what[@]} -gt 0 ] || what=(first pacing battle)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../tests/e2e/data_folder.sh"
tool="$build/bench/bench_frame_pacing"
[ -x "$tool" ] || { echo "build the bench_frame_pacing target first"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid"; fi
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 1280x720x24 "$work"
export SDL_VIDEODRIVER=x11 TIVA_ASSET_DIR="$build/data"

for w in "${what[@]}"; do
  echo "== $w  ($(date -u +%H:%M:%S) load $(cut -d' ' -f1-3 /proc/loadavg))"
  case $w in
    pacing) "$tool" --seconds 22 ;;
    battle) "$tool" --seconds 22 --battle 1 ;;
    alone) "$tool" --seconds 22 --helpers 0 ;;
    first)
      for _ in $(seq 10); do
        "$tool" --first-frame --launched-at "$(date +%s%N)"
      done | awk '{m[NR]=$2; p[NR]=$4; f[NR]=$6; print}
        END {n=asort(f); asort(m); asort(p);
             printf "first title frame ms: min %.1f median %.1f max %.1f (main reached: median %.1f; empty present: median %.1f)\n",
                    f[1], f[int((n+1)/2)], f[n], m[int((n+1)/2)], p[int((n+1)/2)]}'
      ;;
    trace)
      strace -f -tt -e trace=connect,execve,openat,clone,clone3,poll,nanosleep,clock_nanosleep,futex,write,writev \
        -o "$work/trace" "$tool" --first-frame >/dev/null 2>&1 || true
      echo "strace log lines: $(wc -l <"$work/trace"); copy kept at /tmp/tiva-start.trace"
      cp "$work/trace" /tmp/tiva-start.trace
      ;;
    *) echo "unknown: $w"; exit 2 ;;
  esac
  echo "   (load after: $(cut -d' ' -f1-3 /proc/loadavg))"
done
