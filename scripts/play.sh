#!/usr/bin/env bash
# Sets everything up and starts the game.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
cd "$root/build/data"
exec "$root/build/platform/sdl/tiva"
