#!/usr/bin/env bash
# Installs the build into a temporary prefix, validates the desktop entry and the
# AppStream metainfo (with the screenshots it shows), checks the icons, licences and
# manual pages, and starts the installed game off screen from another folder: it finds
# its data in share/tiva, keeps its settings in the player's folder and writes nothing
# into the prefix.
#
#   install.sh BUILD_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no data folder, validators or identify).
set -uo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
skip_without_data_folder "$build/data"
skip_without_tools desktop-file-validate appstreamcli identify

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
# Pedantic: the one hint left is the upper-case letter of the id, which is also the
# desktop entry's file name and the window's class (see the README's "Packaging").
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1
appstream_status=$?
if [ "$appstream_status" != 0 ] || grep -E '^[EWIP]: ' "$work/appstream.log" | grep -vq 'cid-contains-uppercase-letter'; then
  cat "$work/appstream.log"
  fail "appstreamcli --pedantic finds fault with $metainfo"
fi
# Every screenshot the metainfo shows is installed with the data, at the size it says.
shots=0
while read -r width height name; do
  shots=$((shots + 1))
  shot="$prefix/share/tiva/screenshots/$name"
  size=$(identify -format '%wx%h' "$shot" 2>/dev/null)
  [ "$size" = "${width}x${height}" ] || fail "screenshot $name is '$size' in the install, the metainfo says ${width}x${height}"
done < <(sed -n 's#.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/<]*\)</image>.*#\1 \2 \3#p' "$metainfo")
((shots >= 3 && shots <= 5)) || fail "the metainfo shows $shots screenshots"
version=$("$prefix/bin/tiva" --version | sed -n 's/^tiva //p')
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release entry for $version"
[ -x "$prefix/bin/tiva-replay" ] || fail "no bin/tiva-replay"
for page in tiva tiva-replay; do
  grep -q "^\.Nm $page\$" "$prefix/share/man/man6/$page.6" 2>/dev/null || fail "no manual page $page.6"
done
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
if ! start_off_screen "$prefix/bin/tiva" "$work"; then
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
