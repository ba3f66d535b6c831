#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry and the
# AppStream metainfo, checks the icons and licences, and starts the installed game off
# screen from another folder: it finds its data in share/tiva, keeps its settings in
# the player's folder and writes nothing into the prefix.
#
#   install.sh BUILD_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no data folder or validators).
set -uo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
skip_without_data_folder "$build/data"
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

prefix="$work/prefix"
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install failed"
  exit 1
fi

[ -x "$prefix/bin/tiva" ] || fail "no bin/tiva"
for part in Images Sounds Font; do
  [ -d "$prefix/share/tiva/$part" ] || fail "no share/tiva/$part"
done
[ ! -e "$prefix/share/tiva/Save" ] || fail "share/tiva holds a Save folder"
desktop="$prefix/share/applications/io.github.tiva.Tiva.desktop"
metainfo="$prefix/share/metainfo/io.github.tiva.Tiva.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 || {
  cat "$work/appstream.log"
  fail "appstreamcli rejects $metainfo"
}
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/tiva.png"
  # The PNG header's IHDR holds width and height as big-endian words.
  ihdr=$(od -An -tx1 -j16 -N8 "$icon" 2>/dev/null | tr -d ' \n')
  want=$(printf '%08x%08x' "$size" "$size")
  [ "$ihdr" = "$want" ] || fail "icon ${size}x${size} is missing or the wrong size ($ihdr)"
done
for licence in M+FONTS-LICENSE LiberationSans-LICENSE; do
  grep -q "Open Font License" "$prefix/share/doc/tiva/fonts/$licence" 2>/dev/null || fail "no font licence $licence"
done

# The installed game, started from elsewhere; it runs until SIGTERM ends it.
"$prefix/bin/tiva" --version | grep -q '^tiva ' || fail "the installed tiva has no --version"
touch "$work/installed"
sleep 1
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && XDG_DATA_HOME="$work/xdg" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  exec "$prefix/bin/tiva") >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 100); do
  [ -s "$work/xdg/tiva/Save/system.dat" ] && break
  sleep 0.1
done
sleep 1
if ! kill -0 "$game_pid" 2>/dev/null; then
  fail "the installed game ended early: $(cat "$work/game.log")"
else
  kill -s TERM "$game_pid"
  ended_within 5 "$game_pid" && game_pid=""
  [ "$status" = 0 ] || fail "the installed game ended with status '$status' after SIGTERM: $(cat "$work/game.log")"
fi
[ "$(od -An -tx1 "$work/xdg/tiva/Save/system.dat" 2>/dev/null | tr -d ' \n')" = 3200000000000000 ] ||
  fail "no first-start settings in the player's folder"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote where it was started"
written=$(find "$prefix" -newer "$work/installed" | head -n5)
[ -z "$written" ] || fail "the game wrote into the install: $written"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "installed, validated and started from $prefix"
