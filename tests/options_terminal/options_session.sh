#!/usr/bin/env bash
# Options > Colors and Options > Misc as a user works them: a colour and
# the desktop background changed, a temporary folder set; quit, start
# again, and see what was kept. Each run keeps KELVASTO.CFG in cfg/.
set -euo pipefail
exe=$(readlink -f "$1")
sample=$(readlink -f "$2")
source "$(dirname "$0")/../terminal/session_lib.sh"

mkdir -p "$work/cfg" "$work/tmp"
# Two packages: none is loaded at start.
cp "$sample" "$work/MINIMAL.DIZ"
cp "$sample" "$work/SECOND.DIZ"
cfg="$work/cfg/KELVASTO.CFG"
# settle: the main loop drops type-ahead after each command.
settle() { sleep 0.3; }
byte() { od -An -tx1 -j "$1" -N 1 "$cfg" | tr -d ' '; }
temp_dir() { dd if="$cfg" bs=1 skip=85 count=80 2>/dev/null | tr -d '\0'; }
# The start of row 3 (desktop background below the menu bar), with the
# colours it is drawn in.
background() { screen -e | sed -n 3p | head -c 24; }
open_options() {
    keys o
    wait_for "│ Version     │"
    settle
}
quit() {
    keys Escape
    wait_gone "│ Version     │"
    settle
    keys q
    wait_for "OK to exit Kelvasto?"
    keys y
    ended 0
}

# First run: black on light grey background; frames white on grey, and
# the background black on black.
start 80 25 -- "-d$work/cfg"
wait_for "No MORVANTE file loaded"
background | grep -qF $'\e[47m' || fail "background not on light grey at start: $(background | cat -v)"
open_options
keys c
wait_for "Edit Colors"
settle
keys Up Enter
wait_for "Select Desired Color"
keys End Enter
wait_gone "Select Desired Color"
keys Down Down Enter
wait_for "Select Desired Color"
keys Home Enter
wait_gone "Select Desired Color"
keys Escape
wait_gone "Edit Colors"
wait_for "│ Version     │"
settle
[ "$(wc -c < "$cfg")" -eq 165 ] || fail "KELVASTO.CFG is $(wc -c < "$cfg") bytes"
[ "$(byte 4)" = 7f ] || fail "frame colour stored as $(byte 4)"
background | grep -qF $'\e[47m' && fail "background still light grey: $(background | cat -v)"
quit

# Second run: the frame colour came back, the background did not.
start 80 25 -- "-d$work/cfg"
wait_for "No MORVANTE file loaded"
background | grep -qF $'\e[47m' || fail "background not back to light grey: $(background | cat -v)"
open_options
# White on grey over the grey background: only the foreground changes.
screen -e | sed -n 3p | grep -qF $'\e[47m░' || fail "row 3 background: $(screen -e | sed -n 3p | cat -v)"
screen -e | sed -n 3p | grep -qF $'\e[97m┌' || fail "Options box frame not white on grey: $(screen -e | sed -n 3p | cat -v)"

# Misc: a folder that does not exist, typed between blanks.
keys m
wait_for "Miscellaneous Configuration Options"
settle
[ "$(row 25)" = " Change miscellaneous option values as desired" ] || fail "status line: $(row 25)"
keys PgDn C-y
keys -l "  $work/nosuch  "
wait_for "$work/nosuch"
keys Escape
wait_gone "Miscellaneous Configuration Options"
wait_for "│ Version     │"
settle
[ "$(wc -c < "$cfg")" -eq 165 ] || fail "KELVASTO.CFG is $(wc -c < "$cfg") bytes after Misc"
[ "$(temp_dir)" = "$work/nosuch" ] || fail "temporary folder stored as '$(temp_dir)'"
# The next load uses it.
load_sample() {
    keys Escape
    wait_gone "│ Version     │"
    settle
    keys f
    wait_for "│ Load"
    keys l
    wait_for "SECOND.DIZ"
    settle
    keys End Enter
}
load_sample
wait_for "Can't find temp dir \"$work/nosuch\""
keys Enter
wait_for "Use Options Misc command to define your temporary-files directory"
keys Enter
wait_for "No MORVANTE file loaded"
wait_for "│ Load"
settle
keys Escape
wait_gone "│ Load"
settle
# A folder that exists: the load goes through.
open_options
keys m
wait_for "Miscellaneous Configuration Options"
settle
keys PgDn C-y
keys -l "$work/tmp"
wait_for "$work/tmp "
keys Escape
wait_gone "Miscellaneous Configuration Options"
wait_for "│ Version     │"
settle
load_sample
wait_for "Loaded: SECOND.DIZ"
settle
keys Escape
wait_gone "Product Description"
settle
keys q
wait_for "OK to exit Kelvasto?"
keys y
ended 0

# Third run: the folder was read back and the start-up load uses it.
start 80 25 -- "-d$work/cfg" MINIMAL.DIZ
wait_for "Loaded: MINIMAL.DIZ"
settle
keys Escape
wait_gone "Product Description"
settle
open_options
keys m
wait_for "Miscellaneous Configuration Options"
[ "$(cells 15 8 ${#work})" = "$work" ] || fail "folder field: $(row 15)"
keys Escape
wait_gone "Miscellaneous Configuration Options"
wait_for "│ Version     │"
settle
quit
[ ! -s "$work/err" ] || fail "unexpected standard error output: $(cat "$work/err")"
echo "options session: all checks passed"
