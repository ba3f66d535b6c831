#!/usr/bin/env bash
# The manual pages render without a single groff warning, and name every option the
# programs themselves know (those tiva --help lists, those tiva-replay's usage lists).
#
#   manual_pages.sh MAN_DIR TIVA TIVA_REPLAY
#
# Exit 0 = passed, 1 = failed, 77 = skipped (no groff).
set -uo pipefail
man_dir=$(realpath "$1")
tiva=$(realpath "$2")
replay=$(realpath "$3")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/data_folder.sh"
skip_without_tools groff

# options PROGRAM-OUTPUT: the long options named in it, one a line.
options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }

check_page() {
  local page=$1 known=$2 warnings option
  [ -s "$page" ] || { fail "no $page"; return; }
  # As man -l renders it, with every warning on.
  warnings=$(LC_ALL=C.UTF-8 groff -ww -mandoc -Tutf8 -z "$page" 2>&1)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
  for option in $known; do
    # mdoc writes an option as "Fl \-name".
    grep -q -- "Fl \\\\${option#-}\\b" "$page" || fail "$(basename "$page") does not name $option"
  done
}

tiva_options=$("$tiva" --help | options)
replay_options=$("$replay" 2>&1 | options)
[ -n "$tiva_options" ] && [ -n "$replay_options" ] || fail "the programs list no options"
check_page "$man_dir/tiva.6" "$tiva_options"
check_page "$man_dir/tiva-replay.6" "$replay_options"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "both pages render cleanly and name every option"
