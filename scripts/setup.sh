#!/usr/bin/env bash
# Installs the Debian packages that are missing and builds.
#   setup.sh play   what playing needs: compiler, the libraries the game and its asset
#                   generator link, the fonts; builds the game and its data folder
#   setup.sh test   the same plus the test tools; builds everything, tests included
# Fast when nothing changed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
mode=${1:-test}

# Every library the build links, by its -dev package: SDL2 with image, ttf and mixer;
# Ogg Vorbis (vorbis, vorbisenc, vorbisfile, ogg); PhysicsFS; zlib (the generator's
# archives); libpng (the game reads its pictures itself). The fonts are copied into the
# data folder.
play_packages=(
  cmake g++ make pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libvorbis-dev libogg-dev libphysfs-dev zlib1g-dev
  libpng-dev
  fonts-mplus fonts-liberation2
)
# GoogleTest and Google Benchmark; Xlib for the window-closing helper; a display, a
# window manager and X tools for the real-window tests; validators for the desktop files;
# clang with its libFuzzer runtime for the short fuzzing run; the Debian package build
# and its checker (compiling through ccache); groff for the manual pages.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
  xvfb xauth xdotool x11-utils openbox imagemagick
  desktop-file-utils appstream
  clang libclang-rt-14-dev
  dpkg-dev debhelper lintian ccache groff-base
)
case "$mode" in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: setup.sh play|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = play ]; then
  # A build made for testing keeps its tests; a fresh one for playing has none.
  [ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVA_BUILD_TESTS=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target tiva data
else
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVA_BUILD_TESTS=ON >/dev/null
  cmake --build "$build" -j"$(nproc)"
fi
