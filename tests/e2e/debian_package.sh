#!/usr/bin/env bash
# Builds the Debian package from a copy of the source (dpkg-buildpackage -b), checks it
# with lintian, checks that its Depends name the packages of what the game opens at run
# time (the sound library it loads with dlopen, the fonts its data folder links to),
# unpacks it into a temporary folder (dpkg -x) and starts that copy off screen: it must
# find its data, its fonts and its sound library. tiva-replay from the same copy, started
# outside any data folder, must find the data too.
#
#   debian_package.sh SOURCE_DIR
#
# TIVA_DEB=FILE checks a package built beforehand instead of building one.
# DEB_BUILD_OPTIONS gains "ccache" when ccache is installed (see debian/rules).
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no packaging tools or build dependencies).
set -uo pipefail
source_dir=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"

skip_without_tools dpkg-buildpackage dh lintian dpkg-deb

work=$(mktemp -d)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# --- the build ---------------------------------------------------------------------
deb=${TIVA_DEB:-}
if [ -z "$deb" ]; then
  (cd "$source_dir" && dpkg-checkbuilddeps) >"$work/deps.log" 2>&1 || {
    cat "$work/deps.log"
    echo "SKIP: the build dependencies are not installed"
    exit 77
  }
  # The files git knows, committed or not: no build folders, nothing else lying around;
  # outside a git checkout, everything but the build folders.
  mkdir -p "$work/src/tiva"
  if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source_dir" && git ls-files -co --exclude-standard -z | tar --null -T - -cf -)
  else
    tar -C "$source_dir" --exclude='./build*' --exclude='./obj-*' -cf - .
  fi | tar -C "$work/src/tiva" -xf -
  options="nocheck parallel=$(nproc)"
  command -v ccache >/dev/null && options="$options ccache"
  if ! (cd "$work/src/tiva" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -b -us -uc) >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log"
    echo "FAIL: dpkg-buildpackage failed"
    exit 1
  fi
  deb=$(ls "$work"/src/tiva_*_*.deb 2>/dev/null | grep -v dbgsym | head -n1)
  # A fresh data folder, as the build made it: the player's saves never go there.
  for made in "$work"/src/tiva/obj-*/data; do
    [ -d "$made/Images" ] || fail "the build made no data folder at $made"
    [ ! -e "$made/Save" ] || fail "the build made a Save folder in $made"
  done
fi
[ -f "$deb" ] || { echo "FAIL: no package at '$deb'"; exit 1; }
echo "package: $deb"

# --- lintian: no errors nor warnings (information is shown) -------------------------
lintian --info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1
lintian_status=$?
grep -v "running with root privileges" "$work/lintian.log"
[ "$lintian_status" = 0 ] || fail "lintian reports errors or warnings"

# --- what the package says it needs ------------------------------------------------
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
# depends_on_owner WHAT PATTERN: the installed package that holds PATTERN (a dpkg -S
# pattern) must be among the Depends.
depends_on_owner() {
  local owner
  owner=$(dpkg -S "$2" 2>/dev/null | head -n1 | cut -d: -f1)
  if [ -z "$owner" ]; then
    fail "$1: no installed package holds $2"
  elif ! grep -qx "$owner" <<<"$depends"; then
    fail "$1 comes from $owner, which Depends does not name: $(dpkg-deb -f "$deb" Depends)"
  fi
}

root="$work/root"
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x failed"; exit 1; }
game="$root/usr/games/tiva"
[ -x "$game" ] && [ -x "$root/usr/games/tiva-replay" ] || fail "no /usr/games/tiva and tiva-replay"
data="$root/usr/share/games/tiva"
[ -d "$data/Images" ] && [ -d "$data/Sounds" ] || fail "no data in /usr/share/games/tiva"
[ ! -e "$data/Save" ] || fail "the data folder holds a Save folder"
for page in tiva tiva-replay; do
  [ -s "$root/usr/share/man/man6/$page.6.gz" ] || fail "no manual page $page.6"
done
[ "$("$game" --version)" = "tiva $(dpkg-deb -f "$deb" Version)" ] ||
  fail "the package's version $(dpkg-deb -f "$deb" Version) is not the game's: $("$game" --version)"

# The sound library, by the very name the game opens.
mixer=$(grep -ao 'libSDL2_mixer[-.0-9a-z]*\.so\.[0-9]*' "$game" | head -n1)
[ -n "$mixer" ] || fail "the game names no SDL_mixer library"
[ -n "$mixer" ] && depends_on_owner "$mixer" "*/$mixer"
# The fonts are links into the fonts packages, which must be named too.
fonts=0
for link in "$data"/Font/*; do
  fonts=$((fonts + 1))
  target=$(readlink "$link")
  [ -L "$link" ] && [ "${target#/}" = "$target" ] || { fail "$link is no relative link"; continue; }
  installed=$(realpath -m "/usr/share/games/tiva/Font/$target")
  [ -f "$installed" ] || { fail "$(basename "$link") points to $installed, which is not here"; continue; }
  depends_on_owner "$(basename "$link")" "$installed"
done
[ "$fonts" = 4 ] || fail "the data folder has $fonts fonts, not 4"

# --- the unpacked copy, started off screen -----------------------------------------
# Its font links are relative, so here they lead into the unpacked tree: the system's
# fonts stand in there for the installed fonts packages.
ln -s /usr/share/fonts "$root/usr/share/fonts"
if ! start_off_screen "$game" "$work"; then
  fail "the unpacked game ended early: $(cat "$work/game.log")"
else
  # It runs in its data folder, and holds its fonts and sound library open.
  [ "$(readlink "/proc/$game_pid/cwd")" = "$(realpath "$data")" ] ||
    fail "the game runs in $(readlink "/proc/$game_pid/cwd"), not in its data folder"
  maps=$(cat "/proc/$game_pid/maps")
  for font in Mplus1-Black.otf Mplus1-Medium.otf; do
    grep -q "/$font\$" <<<"$maps" || fail "the game has not opened $font"
  done
  grep -q "/$mixer" <<<"$maps" || fail "the game has not loaded $mixer"
  kill -s TERM "$game_pid"
  ended_within 5 "$game_pid" && game_pid=""
  [ "$status" = 0 ] || fail "the unpacked game ended with status '$status' after SIGTERM"
fi
if grep -Ei "cannot|could not" "$work/game.log"; then fail "the unpacked game complained"; fi

# tiva-replay from the same copy, started in an empty folder without --data.
printf '2 shot ok.png\n' >"$work/elsewhere/shot.replay"
(cd "$work/elsewhere" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$root/usr/games/tiva-replay" shot.replay) \
  >"$work/replay.log" 2>&1 || fail "the unpacked tiva-replay failed: $(cat "$work/replay.log")"
[ -s "$work/elsewhere/ok.png" ] || fail "the unpacked tiva-replay wrote no picture"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "built, checked, unpacked and started from $root"
