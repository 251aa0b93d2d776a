#!/usr/bin/env bash
# The first lesson with real keys and a real drag: a typed letter fills its box, a tile dragged
# onto its box fills it, and a wrong letter brings the error box.
source "$(dirname "$0")/lib.bash"

open_first_lesson "$LX_DISC_DIR"
focus_window Form1
expect_typing_fills_p01

# A wrong letter for 協 brings the error box; Return closes it.
xdotool key z
wait_for MessageBox
focus_window MessageBox
xdotool key Return
wait_gone MessageBox

# Drag the piece of 協 onto its second box.
poll "the lesson repainted where the box was" handled Form1
read -r l t w h < <("$LX_BIN_DIR/formgeom" Form1 p03)
bx=$((win_x + l + 4)); by=$((win_y + menu_h + t + 4)); bw=$((w - 8)); bh=$((h - 8))
before=$(brightness "$bx" "$by" "$bw" "$bh")
centre_of Form1 Form1 Image3
drag Form1 "$cx" "$cy" $((bx + bw / 2)) $((by + bh / 2))
poll "p03 filled by the drag (darker than $before)" darker_than "$(dimmer "$before")" "$bx" "$by" "$bw" "$bh"

# The letter chooser menu goes back to Form59.
focus_window Form1
xdotool key alt+c
wait_for Form59
wait_gone Form1
kill "$pid"
echo "keydrill lesson: passed"
