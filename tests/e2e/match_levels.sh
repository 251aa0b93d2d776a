#!/usr/bin/env bash
# match on the stand-in disc with real keys and a real drag: level two opens, typed tile numbers
# fill its slots, a wrong number brings the error box, the next button opens level three, and a
# tile dragged onto its slot fills it.
source "$(dirname "$0")/lib.bash"

# The screen rectangle inside a control of a shown level: sets bx by bw bh.
inside_of() {
  local l t w h
  read -r l t w h < <("$LX_BIN_DIR/matchgeom" "$1" "$2" ${3:+"$3"})
  geometry_of "$1"
  bx=$((win_x + l + 4)); by=$((win_y + t + 4)); bw=$((w - 8)); bh=$((h - 8))
}

start_program match --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
pid=$last_pid
wait_ready Form2
focus_window Form2

# 學 typed by its tile numbers 1 4 4 7 2 fills the column.
inside_of Form2 Picture5
before=$(brightness "$bx" "$by" "$bw" "$bh")
xdotool key 1 4 4 7 2
poll "Picture5 filled by typing (darker than $before)" darker_than "$(dimmer "$before")" "$bx" "$by" "$bw" "$bh"
import -window root "$work/typed.png"

# A wrong number for 校 brings the error box; Return closes it.
xdotool key 9
wait_for MessageBox
focus_window MessageBox
xdotool key Return
wait_gone MessageBox

# The next button opens level three and closes level two.
inside_of Form2 Command2
xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click 1
wait_ready Form3
wait_gone Form2

# Tile 1 (t1) dragged onto the first slot of 意.
inside_of Form3 Picture1
sx=$((bx + bw / 2)); sy=$((by + bh / 2))
before=$(brightness "$bx" "$by" "$bw" "$bh")
inside_of Form3 Image1
drag Form3 $((bx + bw / 2)) $((by + bh / 2)) "$sx" "$sy"
inside_of Form3 Picture1
poll "Picture1 filled by the drag (darker than $before)" darker_than "$(dimmer "$before")" "$bx" "$by" "$bw" "$bh"
import -window root "$work/dragged.png"

# Closing the window ends match.
kill "$pid"
echo "match levels: passed"
