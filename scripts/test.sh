#!/usr/bin/env bash
# Sets everything up, test tools included, and runs every test; fails when any test fails.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" test
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
