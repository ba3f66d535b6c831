#!/usr/bin/env bash
# The long random-key soak of every battle under AddressSanitizer and
# UndefinedBehaviorSanitizer: 20,000 frames per battle (or the count given), in a
# build folder of its own (build-asan).
#
#   scripts/battle_soak.sh [FRAMES]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-20000}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVA_BUILD_SDL=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer" \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build build-asan -j2 --target tiva_tests
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
start=$(date +%s)
TIVA_SOAK_FRAMES=$frames ./build-asan/tests/tiva_tests --gtest_filter='Battles/BattleSoakTest.*'
echo "soak: 20 battles x $frames frames in $(( $(date +%s) - start )) s"
