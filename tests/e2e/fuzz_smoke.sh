#!/usr/bin/env bash
# A short run of every libFuzzer harness in fuzz/, from its seed inputs: builds them
# with clang in a folder of their own and lets each fuzz for a few seconds under a
# 2 GB resident limit. Any crash, hang, out-of-memory or sanitizer report fails the
# test. The corpus and crash folders are given relative to the working folder, as a
# person at a terminal would, and must be the ones used.
#
#   fuzz_smoke.sh SOURCE_DIR WORK_DIR [SECONDS]
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no clang).
set -uo pipefail
src=$(realpath "$1")
work=$(realpath -m "$2")
seconds=${3:-10}
command -v clang++ >/dev/null || { echo "SKIP: clang is not installed"; exit 77; }
source "$src/tests/e2e/data_folder.sh"  # zip_claiming, deflated_zeros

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
cd "$work" || exit 1
for name in settings progress archive replay; do
  rm -rf "corpus/$name" "artifacts/$name"
  mkdir -p "corpus/$name" "artifacts/$name"
  cp "$src/fuzz/corpus/$name/"* "corpus/$name/"
  seeds=$(ls "corpus/$name" | wc -l)
  if "$work/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="artifacts/$name/" "corpus/$name" >"$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -Eo '#[0-9]+' "$name.log" | tail -n1 | tr -d '#') runs, no fault"
  else
    tail -n 30 "$name.log"
    echo "FAIL: fuzz_$name found a fault (inputs in $work/artifacts/$name)"
    failures=$((failures + 1))
  fi
  if ! grep -q "seed corpus: files: $seeds " "$name.log"; then
    grep -E "corpus|INFO" "$name.log" | head -n 5
    echo "FAIL: fuzz_$name did not start from the $seeds seeds in corpus/$name"
    failures=$((failures + 1))
  fi
done

# A file written in the middle of an input lands under the relative prefix: an archive
# entry of 8 KB that inflates to 8 MB, read under a 1 MB allocation limit, is reported
# as an out-of-memory.
rm -rf artifacts/oom corpus/oom && mkdir -p artifacts/oom corpus/oom
deflated_zeros 8388608 >eight_mb.deflated
zip_claiming a 8388608 8 eight_mb.deflated >corpus/oom/eight_mb.yrz
"$work/fuzz/fuzz_archive" -malloc_limit_mb=1 -runs=1 -artifact_prefix=artifacts/oom/ corpus/oom >oom.log 2>&1
if ! grep -q "out-of-memory (malloc" oom.log || [ -z "$(ls artifacts/oom)" ]; then
  tail -n 20 oom.log
  echo "FAIL: the out-of-memory input was not written to $work/artifacts/oom"
  failures=$((failures + 1))
fi
exit $((failures == 0 ? 0 : 1))
