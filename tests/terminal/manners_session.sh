#!/usr/bin/env bash
# Terminal manners in a real terminal: a resize to more, to too little and
# back with the file viewer open; a search in it; in File, Load a click
# and the wheel (xterm SGR mouse reports, as the terminal sends them).
set -euo pipefail
exe=$(readlink -f "$1")
sample=$(readlink -f "$2")
source "$(dirname "$0")/session_lib.sh"

dir="$work/pkg"
mkdir -p "$dir/sub"
cp "$sample" "$dir/PKG.DIZ"
for i in $(seq 1 300); do echo "line $i of the notes"; done > "$dir/NOTES.TXT"
echo "the hidden Treasure is here" >> "$dir/NOTES.TXT"
for i in $(seq 1 12); do : > "$dir/sub/F$i.DIZ"; done
# A mouse report: button, column, row; M pressed, m released.
mouse() { tmux -L "$sock" send-keys -t kv -H $(printf '\e[<%s;%s;%s%s' "$1" "$2" "$3" "$4" | od -An -tx1); }

start 80 25 TERM=xterm-256color -- PKG.DIZ
wait_for "Loaded: PKG.DIZ"
# View, Files in Package (the last item), N for NOTES.TXT, Enter.
keys End Enter
wait_for "ENTER=View  ESC=Done"
keys N Enter
wait_for "line 1 of the notes"
row 22 | grep -qF " Line 1  " || fail "no position on the frame: $(row 22)"
before=$(screen)

tmux -L "$sock" resize-window -t kv -x 100 -y 30
wait_for "line 21 of the notes"
row 30 | grep -qF "/=Find  n=Next" || fail "status line not on row 30: $(row 30)"
row 27 | grep -qF "View file as desired" || fail "viewer bottom not on row 27: $(row 27)"
tmux -L "$sock" resize-window -t kv -x 60 -y 20
wait_for "at least 80 x 25"
keys PageDown
tmux -L "$sock" resize-window -t kv -x 80 -y 25
wait_gone "at least 80 x 25"
wait_for "line 1 of the notes"
[ "$(screen)" = "$before" ] || fail "the screen did not come back as it was"

keys /
wait_for " Find "
keys treasure Enter
wait_for "the hidden Treasure is here"
screen -e | grep -F "hidden" | grep -qF $'\e[' || fail "the match is not marked"
keys n
wait_for "Not found"
keys Escape
wait_gone "View file as desired"
keys Escape
wait_gone "ENTER=View  ESC=Done"
keys Escape
wait_gone "Files in Package"

# File, Load: it opens beside the package; a click on "sub" enters it, the
# wheel moves three entries down, Enter picks F11.DIZ (after "..", F1.DIZ
# and F10.DIZ).
keys Left
wait_for "File operations"
keys Enter
wait_for "│ Load"
keys Enter
wait_for "ENTER=Select  ESC=Quit"
row 4 | grep -qF "/pkg/*.DIZ" || fail "Load did not start beside the package: $(row 4)"
[ "$(cells 5 21 2)" = ".." ] || fail "the way up is not first: $(row 5)"
[ "$(cells 6 21 3)" = "sub" ] || fail "no sub folder: $(row 6)"
mouse 0 25 6 M; mouse 0 25 6 m
wait_for "/pkg/sub/*.DIZ"
mouse 65 30 10 M
sleep 0.2
keys Enter
wait_for "is not a MORVANTE file"
row 17 | grep -qF "F11.DIZ" || fail "the wheel did not move three entries: $(row 17)"
keys Space
echo "manners session: all checks passed"
