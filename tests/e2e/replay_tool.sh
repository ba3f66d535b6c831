#!/usr/bin/env bash
# tiva-replay's answers to its callers: exit 2 for bad arguments and scripts (naming
# the line), 1 when no data folder is found (naming the folders tried) or a screenshot
# cannot be written, 0 and a picture otherwise.
#   replay_tool.sh TIVA_REPLAY DATA_DIR
set -uo pipefail
replay=$(realpath "$1")
data=$(realpath "$2")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
skip_without_data_folder "$data"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
make_data_folder "$data" "$work/data"
cd "$work"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failures=0
expect() {  # expect STATUS TEXT-IN-STDERR -- ARGS...
  local want=$1 text=$2
  shift 3
  "$replay" "$@" >out.txt 2>err.txt
  local got=$?
  if [ "$got" -ne "$want" ] || { [ -n "$text" ] && ! grep -q -- "$text" err.txt; }; then
    echo "tiva-replay $*: exit $got (wanted $want), said: $(cat err.txt)"
    failures=$((failures + 1))
  fi
}

printf '2 shot ok.png\n' >good.txt
printf '1 tap Enter\n2 hop\n' >bad.txt
printf '2 shot missing-folder/x.png\n' >unwritable.txt
expect 2 usage -- --data data
expect 2 usage -- --seed 0 --data data good.txt
expect 2 usage -- --data data good.txt extra.txt
expect 2 "cannot read" -- --data data nothing.txt
expect 2 "line 2" -- --data data bad.txt
expect 1 "Looked in:" -- --data nowhere good.txt
expect 1 "cannot write" -- --data data unwritable.txt
expect 0 "" -- --data data good.txt
[ -s ok.png ] || { echo "no ok.png"; failures=$((failures + 1)); }
# From inside the data folder, as the game itself runs, with no --data: the picture
# lands in that folder.
(cd data && "$replay" ../good.txt) || failures=$((failures + 1))
[ -s data/ok.png ] || { echo "no data/ok.png"; failures=$((failures + 1)); }
# Without --saves the run keeps its saves in a folder of its own and leaves none behind.
if [ -e data/Save ] || [ -e Save ]; then echo "tiva-replay wrote saves outside a run folder"; failures=$((failures + 1)); fi
expect 0 "" -- --data data --saves runsaves good.txt
# Started outside any data folder, a copy with no data beside it names every folder it
# tried and fails.
mkdir -p bin outside
cp "$replay" bin/tiva-replay
(cd outside && ../bin/tiva-replay ../good.txt) >out.txt 2>err.txt
status=$?
if [ "$status" != 1 ] || ! grep -q "^  \.$" err.txt || ! grep -qF "$work/bin/data" err.txt; then
  echo "tiva-replay outside a data folder: exit $status, said: $(cat err.txt)"
  failures=$((failures + 1))
fi
[ -z "$(ls -A outside)" ] || { echo "tiva-replay wrote into the folder it was started in"; failures=$((failures + 1)); }
[ -s runsaves/Save/system.dat ] || { echo "no runsaves/Save/system.dat"; failures=$((failures + 1)); }
# Magcells: up to the most the counters show, where every gain stops, and no more.
magcells_record() {  # magcells_record COUNT FILE: a sound record holding COUNT magcells
  cp "$here/../replays/lounge_rest.progress" "$2"
  le32 "$1" | dd of="$2" bs=1 seek=0 conv=notrunc status=none
}
magcells_record 9999999 most.progress
magcells_record 10000000 over.progress
magcells_record 2147483647 wrapping.progress
expect 0 "" -- --data data --progress most.progress good.txt
expect 2 "magcell" -- --data data --progress over.progress good.txt
expect 2 "magcell" -- --data data --progress wrapping.progress good.txt
((failures == 0)) && echo "all answers as expected"
exit $((failures == 0 ? 0 : 1))
