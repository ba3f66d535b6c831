#!/usr/bin/env bash
# Chapter mode off screen through tiva-replay. First the end of the story: the last
# event played with Enter, then the title's unlock notice, and the settings file with
# chapter mode set. Then, from a player folder where it is set already
# (tests/replays/chapter_saves), NEWGAME's two rows, the chapter list at its top and
# bottom, and a chapter run through the empty lounge into its battle, which must not
# write the progress file. Every shot must be a full picture that is not black.
#
#   chapter_replay.sh TIVA_REPLAY DATA_DIR REPLAY_DIR ARTIFACT_DIR
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no asset pack).
set -uo pipefail

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/data_folder.sh"
replay_preamble "$@" Images/Title/title.png
replays=$input
make_data_folder "$data" "$work/data"

# run SCRIPT SAVES [OPTIONS...]: plays SCRIPT with its shots going to the artifacts.
run() {
  local script=$1 saves=$2
  shift 2
  shots=$(awk '$2 == "shot" { print $3 }' "$script")
  (cd "$artifacts" && rm -f $shots)
  if ! (cd "$artifacts" && SDL_AUDIODRIVER=dummy "$replay" --data "$work/data" --saves "$saves" "$@" "$script"); then
    fail "tiva-replay failed on $script"
  fi
  for shot in $shots; do
    size=$(identify -format '%wx%h' "$artifacts/$shot" 2>/dev/null)
    mean=$(identify -format '%[fx:mean]' "$artifacts/$shot" 2>/dev/null || echo 0)
    if [ "$size" != 1280x720 ]; then
      fail "$shot is '$size'"
    elif ! awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }'; then
      fail "$shot is black"
    fi
  done
}
settings() { od -An -tx1 "$1/Save/system.dat" 2>/dev/null | tr -d ' \n'; }

# The last event has no skip: Enter every fourth frame turns its pages, the last of
# them by frame 1720; then it darkens, ends, and the title fades in with the notice
# over it by frame 1950. Enter closes it.
awk 'BEGIN {
  for (f = 10; f < 1720; f += 4) print f " tap Enter"
  print "1980 shot replay_chapter_1_notice.png"
  print "2000 tap Enter"
  print "2020 shot replay_chapter_2_notice_closed.png"
}' >"$work/story_end.replay"
mkdir -p "$work/story"
run "$work/story_end.replay" "$work/story" --event 6
[ "$(settings "$work/story")" = 3200000000010000 ] || fail "the story's end left settings $(settings "$work/story")"

cp -r "$replays/chapter_saves" "$work/chapter"
run "$replays/chapter.replay" "$work/chapter"
[ ! -e "$work/chapter/Save/savedata.dat" ] || fail "the chapter run wrote the progress file"
[ "$(settings "$work/chapter")" = 3200000000010000 ] || fail "the chapter run left settings $(settings "$work/chapter")"

((failures == 0)) || exit 1
echo "passed; screenshots in $artifacts"
