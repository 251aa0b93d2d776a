#!/usr/bin/env bash
# A copy of the disc whose names are stored as Big5 bytes: keydrill's first lesson shows its
# pictures and takes a typed letter, and match, mixdrill's article window and firstkey open, with
# no message box anywhere.
source "$(dirname "$0")/lib.bash"

disc="$work/big5"
"$LX_BIN_DIR/big5disc" "$LX_DISC_DIR" "$disc" || fail "cannot make the Big5 copy"
[ -e "$disc/lxtyp/p15bmp/matching.dat" ] && [ ! -e "$disc/晶格課程.exe" ] || fail "the copy keeps its UTF-8 names"

no_box() {
  sleep 0.7
  [ -z "$(window_of MessageBox)" ] || fail "a message box in $1"
}

start_program keydrill --drive "e=$disc" --drive "c=$work/c"
pid=$last_pid
wait_for Form58
geometry_of Form58
menu_h=$((win_h - 6720 / 15))
focus_window Form58
xdotool key alt+f
wait_for Form59
focus_window Form59
xdotool key space Return
wait_for Form1
no_box "keydrill's first lesson"
focus_window Form1
read -r l t w h < <("$LX_BIN_DIR/formgeom" Form1 p01)
geometry_of Form1
x=$((win_x + l + 4)); y=$((win_y + menu_h + t + 4))
before=$(brightness "$x" "$y" $((w - 8)) $((h - 8)))
xdotool key a
sleep 0.5
after=$(brightness "$x" "$y" $((w - 8)) $((h - 8)))
awk -v b="$before" -v a="$after" 'BEGIN { exit !(a < b - 0.02) }' || fail "p01 not filled by typing ($before -> $after)"
no_box "keydrill's first lesson"
kill "$pid"

start_program match --drive "e=$disc" --drive "c=$work/c"
pid=$last_pid
wait_for Form2
no_box "match"
kill "$pid"

start_program mixdrill --scale 1 --drive "e=$disc" --drive "c=$work/c"
pid=$last_pid
wait_for coverpage
geometry_of coverpage
xdotool mousemove $((win_x + (600 + 847) / 15)) $((win_y + (4080 + 247) / 15)) click 1    # Option6
xdotool mousemove $((win_x + (1200 + 607) / 15)) $((win_y + (5760 + 247) / 15)) click 1   # Command1
wait_for Parap
no_box "mixdrill's article window"
kill "$pid"

start_program firstkey --drive "e=$disc" --drive "c=$disc"
pid=$last_pid
wait_for form1
no_box "firstkey"
kill "$pid"
echo "Big5 disc: passed"
