#!/usr/bin/env bash
# Sets up what playing needs and starts the game; arguments go to the game (--help).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh" play
exec "$root/build/platform/sdl/tiva" "$@"
