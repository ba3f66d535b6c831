#!/usr/bin/env bash
# A short run of every libFuzzer harness in fuzz/, from its seed inputs: builds them
# with clang in a folder of their own and lets each fuzz for a few seconds. Any crash,
# hang or sanitizer report fails the test.
#
#   fuzz_smoke.sh SOURCE_DIR WORK_DIR [SECONDS]
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no clang).
set -uo pipefail
src=$(realpath "$1")
work=$(realpath -m "$2")
seconds=${3:-10}
command -v clang++ >/dev/null || { echo "SKIP: clang is not installed"; exit 77; }

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if ! CC=clang CXX=clang++ cmake -S "$src" -B "$work" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVA_FUZZ=ON \
     -DTIVA_BUILD_TESTS=OFF "${launcher[@]}" >"$work.configure.log" 2>&1; then
  cat "$work.configure.log"
  echo "FAIL: the fuzzing build does not configure"
  exit 1
fi
cmake --build "$work" -j2 --target fuzz_targets >"$work/build.log" 2>&1 || {
  tail -n 40 "$work/build.log"
  echo "FAIL: the harnesses do not build"
  exit 1
}

# The save harnesses flush every write to the disk; in memory that costs nothing.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
failures=0
for name in settings progress archive replay; do
  corpus="$work/corpus/$name"
  rm -rf "$corpus" "$work/artifacts/$name"
  mkdir -p "$corpus" "$work/artifacts/$name"
  cp "$src/fuzz/corpus/$name/"* "$corpus/"
  if "$work/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
       -artifact_prefix="$work/artifacts/$name/" "$corpus" >"$work/$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -Eo '#[0-9]+' "$work/$name.log" | tail -n1 | tr -d '#') runs, no fault"
  else
    tail -n 30 "$work/$name.log"
    echo "FAIL: fuzz_$name found a fault (inputs in $work/artifacts/$name)"
    failures=$((failures + 1))
  fi
done
exit $((failures == 0 ? 0 : 1))
