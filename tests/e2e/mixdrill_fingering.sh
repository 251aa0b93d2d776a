#!/usr/bin/env bash
# mixdrill's menu opens the fingering drill of the first group; its first set (a1 g1 h1 o1 p1) is
# typed with real keys, the set's message comes, and the score shown changes; 結束 ends the program.
source "$(dirname "$0")/lib.bash"

start_program mixdrill --scale 1 --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
pid=$last_pid
wait_for coverpage

click_at coverpage $((3720 + 1807)) $((1320 + 247))   # Option2 第一組字母的指法練習
click_at coverpage $((1200 + 607)) $((5760 + 247))    # Command1 確  定
wait_ready Form3
wait_gone coverpage

# The score stands right of the falling columns (Label2 at 7920, 1080), below the menu bar.
score_rect() { geometry_of Form3; echo $((win_x + 505)) "$win_y" 130 130; }
snap "$work/before.png" $(score_rect)
# A picture is falling in column 1.
geometry_of Form3
poll "a picture falling in column 1" ink_in $((win_x + 50)) "$win_y" 60 "$win_h"

focus_window Form3
xdotool type --delay 80 aghop
answer Return
poll "the score to change" differs_from "$work/before.png" $(score_rect)
import -window root "$work/fingering.png"

# A wrong key brings the retry message.
focus_window Form3
xdotool key 1
answer Return

# 檔案 → 結束 ends mixdrill.
focus_window Form3
xdotool key alt+f
poll "the menu 檔案 open" menu_open
xdotool key x
wait_exit "$pid"
echo "mixdrill fingering drill: passed"
