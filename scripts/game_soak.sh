#!/usr/bin/env bash
# The long random-key soak of the whole game (title, options, credits, events, lounge,
# update machine, battles, game over, pause, Alt+Enter) under AddressSanitizer and
# UndefinedBehaviorSanitizer: 1,000,000 frames (or the count given) with the fixed seed,
# in a build folder of its own (build-asan-soak). It prints the visits per scene kind,
# the handle checks, resident memory at warm-up and at the end, and the wall time.
#
#   scripts/game_soak.sh [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-1000000}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
cmake -S . -B build-asan-soak -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVA_BUILD_SDL=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build build-asan-soak -j2 --target tiva_game_soak
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
start=$(date +%s)
TIVA_SOAK_FRAMES=$frames ./build-asan-soak/tests/tiva_game_soak --gtest_filter='GameSoakTest.*'
echo "soak: $frames frames in $(( $(date +%s) - start )) s wall time"
