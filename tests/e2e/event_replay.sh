#!/usr/bin/env bash
# Plays a story event replay with tiva-replay on a fresh copy of the data folder and
# checks every screenshot: a full 1280 x 720 picture that is not black, except the
# shots taken over the black opening: *prompt* shots must show only the skip prompt in
# the top-left corner, *words* shots a text image in the middle.
#
#   event_replay.sh TIVA_REPLAY DATA_DIR SCRIPT ARTIFACT_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no asset pack).
set -uo pipefail

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/data_folder.sh"
replay_preamble "$@" Images/Common/textbox3.png
script=$input
[ -x /usr/bin/convert ] || { echo "SKIP: ImageMagick's convert is not installed"; exit 77; }
make_data_folder "$data" "$work/data"

shots=$(awk '$2 == "shot" { print $3 }' "$script")
[ -n "$shots" ] || { echo "FAIL: $script takes no screenshots"; exit 1; }
(cd "$artifacts" && rm -f $shots)
if ! (cd "$artifacts" && SDL_AUDIODRIVER=dummy "$replay" --data "$work/data" "$script"); then
  echo "FAIL: tiva-replay failed"
  exit 1
fi

mean_of() {  # file [crop]
  if [ $# -gt 1 ]; then
    /usr/bin/convert "$1" -crop "$2" +repage -format '%[fx:mean]' info: 2>/dev/null || echo 0
  else
    identify -format '%[fx:mean]' "$1" 2>/dev/null || echo 0
  fi
}

failures=0
for shot in $shots; do
  file="$artifacts/$shot"
  size=$(identify -format '%wx%h' "$file" 2>/dev/null)
  if [ "$size" != 1280x720 ]; then
    echo "FAIL: $shot is '$size'"
    failures=$((failures + 1))
    continue
  fi
  case "$shot" in
    *prompt*)
      corner=$(mean_of "$file" 200x24+0+0)
      rest=$(mean_of "$file" 1280x600+0+100)
      if ! awk -v c="$corner" -v r="$rest" 'BEGIN { exit !(c > 0.02 && r < 0.005) }'; then
        echo "FAIL: $shot should be black but for the prompt (corner $corner, rest $rest)"
        failures=$((failures + 1))
      fi
      ;;
    *words*)
      centre=$(mean_of "$file" 640x200+320+260)
      if ! awk -v c="$centre" 'BEGIN { exit !(c > 0.02) }'; then
        echo "FAIL: $shot shows no words in the middle (mean $centre)"
        failures=$((failures + 1))
      fi
      ;;
    *)
      mean=$(mean_of "$file")
      if ! awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }'; then
        echo "FAIL: $shot is black"
        failures=$((failures + 1))
      fi
      ;;
  esac
done
((failures == 0)) || exit 1
echo "passed; screenshots in $artifacts"
