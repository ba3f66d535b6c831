#!/usr/bin/env bash
# Battle 1 from a data folder full of files that are missing, damaged or claim far more
# than any real one: pictures of 30000 x 30000, archive entries of 4 GB and 3 GiB, an
# hour of music, an archive that is no zip. The game must start and play, name every
# such file on standard error, and stay under 300 MB resident.
#
#   damaged_data.sh TIVA_REPLAY DATA_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no asset pack, or no GNU time).
set -uo pipefail
replay=$(realpath "$1")
data=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
skip_without_data_folder "$data"
[ -x /usr/bin/time ] || { echo "SKIP: /usr/bin/time (GNU time) is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A folder of links to the pack's files; the damaged ones replace their links.
mkdir -p "$work/data"
cp -rs "$data/." "$work/data/"
rm -rf "$work/data/Save"
cd "$work/data" || exit 1

# png_claiming: a PNG header of 30000 x 30000 pixels (checksum included) and its end.
png_claiming() {
  printf '\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x75\x30\x00\x00\x75\x30\x08\x06\x00\x00\x00'
  printf '\x66\x27\xf8\xba\x00\x00\x00\x00IEND\xae\x42\x60\x82'
}

rm Images/Character/Player.png
for gui in GUI_background GUI_frame GUI_gauge GUI_gauge_sp; do
  rm "Images/GUI/$gui.png"
  png_claiming >"Images/GUI/$gui.png"
done
head -c $(($(stat -L -c %s Images/GUI/GUI_skillbar.png) / 2)) Images/GUI/GUI_skillbar.png >cut.png
rm Images/GUI/GUI_skillbar.png
mv cut.png Images/GUI/GUI_skillbar.png
# 101 bytes declaring 4 GB, and 1 MB of deflated zeros declaring 3 GiB.
rm Images/Lounge/cellbox.png
printf 'x' >one_byte
zip_claiming cellbox.png 4294967280 0 one_byte >Images/Lounge.yrz
rm Images/Character/Player_Attack.png
deflated_zeros 1048576 >deflated
zip_claiming Player_Attack.png 3221225472 8 deflated >Images/Character.yrz
rm one_byte deflated
# The title music: an hour of 8000 Hz 8-bit mono silence, as a WAV of 29 MB (sparse).
rm Sounds/BGM/toiminatonoyakei.ogg
{
  printf 'RIFF'; le32 28800036; printf 'WAVEfmt '; le32 16; le16 1; le16 1; le32 8000; le32 8000; le16 1; le16 8
  printf 'data'; le32 28800000
} >Sounds/BGM/toiminatonoyakei.ogg
truncate -s 28800044 Sounds/BGM/toiminatonoyakei.ogg
rm Sounds/BGM/shinoobjet.ogg
printf 'OggS but the rest is not what an Ogg file holds' >Sounds/BGM/shinoobjet.ogg
printf 'this was never a zip file' >Sounds.yrz

# In English: the game says what it cannot load in the run's language.
printf 'lang en\n60 shot battle.png\n61 end\n' >"$work/script.txt"
mkdir -p "$work/out"
(cd "$work/out" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  /usr/bin/time -v -o "$work/time.txt" "$replay" --data "$work/data" --battle 1 "$work/script.txt") \
  2>"$work/stderr.txt"
status=$?
[ "$status" = 0 ] || fail "tiva-replay ended with status $status"
[ -s "$work/out/battle.png" ] || fail "no picture of the battle was taken"

peak_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
echo "peak resident: $((peak_kb / 1024)) MB"
[ -n "$peak_kb" ] && [ "$peak_kb" -lt $((300 * 1024)) ] || fail "peak resident ${peak_kb} kB, over 300 MB"

expect_said() {  # expect_said TEXT: one line of standard error holds TEXT
  local count
  count=$(grep -cF -- "$1" "$work/stderr.txt")
  [ "$count" = 1 ] || fail "standard error has $count lines with \"$1\", not 1"
}
expect_said "cannot load Images/Character/Player.png: it is missing"
for gui in GUI_background GUI_frame GUI_gauge GUI_gauge_sp; do
  expect_said "cannot load Images/GUI/$gui.png: the picture is too large (30000 x 30000 pixels"
done
expect_said "cannot load Images/GUI/GUI_skillbar.png: the PNG picture is damaged"
expect_said "cannot load Images/Lounge/cellbox.png: it is too large (4294967280 bytes"
expect_said "cannot load Images/Character/Player_Attack.png: it is too large (3221225472 bytes"
expect_said "cannot load Sounds/BGM/toiminatonoyakei.ogg: the sound is too long (3600 s"
expect_said "cannot load Sounds/BGM/shinoobjet.ogg: the sound is damaged"
expect_said "Sounds.yrz: unsupported"

if ((failures > 0)); then
  echo "--- standard error:"
  cat "$work/stderr.txt"
  exit 1
fi
echo "the damaged folder played, every damaged file named, $((peak_kb / 1024)) MB at most"
