#!/usr/bin/env bash
# A copy of the disc whose names are stored as Big5 bytes: keydrill's first lesson shows its
# pictures and takes a typed letter, and match, mixdrill's article window and firstkey open, with
# no message box anywhere.
source "$(dirname "$0")/lib.bash"

disc="$work/big5"
"$LX_BIN_DIR/big5disc" "$LX_DISC_DIR" "$disc" || fail "cannot make the Big5 copy"
[ -e "$disc/lxtyp/p15bmp/matching.dat" ] && [ ! -e "$disc/晶格課程.exe" ] || fail "the copy keeps its UTF-8 names"

open_first_lesson "$disc"
no_box Form1 "keydrill's first lesson"
focus_window Form1
expect_typing_fills_p01
no_box Form1 "keydrill's first lesson"
kill "$pid"

start_program match --drive "e=$disc" --drive "c=$work/c"
pid=$last_pid
wait_for Form2
no_box Form2 "match"
kill "$pid"

start_program mixdrill --scale 1 --drive "e=$disc" --drive "c=$work/c"
pid=$last_pid
wait_for coverpage
geometry_of coverpage
xdotool mousemove $((win_x + (600 + 847) / 15)) $((win_y + (4080 + 247) / 15)) click 1    # Option6
xdotool mousemove $((win_x + (1200 + 607) / 15)) $((win_y + (5760 + 247) / 15)) click 1   # Command1
wait_for Parap
no_box Parap "mixdrill's article window"
kill "$pid"

start_program firstkey --drive "e=$disc" --drive "c=$disc"
pid=$last_pid
wait_for form1
no_box form1 "firstkey"
kill "$pid"
echo "Big5 disc: passed"
