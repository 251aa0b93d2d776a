#!/usr/bin/env bash
# mixdrill's menu opens the fingering drill of the first group; its first set (a1 g1 h1 o1 p1) is
# typed with real keys, the set's message comes, and the score shown changes; 結束 ends the program.
source "$(dirname "$0")/lib.bash"

start_program mixdrill --scale 1 --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
pid=$last_pid
wait_for coverpage

click_at coverpage $((3720 + 1807)) $((1320 + 247))   # Option2 第一組字母的指法練習
click_at coverpage $((1200 + 607)) $((5760 + 247))    # Command1 確  定
wait_for Form3
wait_gone coverpage
sleep 0.5

# The score stands right of the falling columns (Label2 at 7920, 1080), below the menu bar.
score() {
  geometry_of Form3
  import -window root -crop "130x130+$((win_x + 505))+$win_y" +repage "$work/$1.png"
}
score before
# A picture is falling in column 1.
import -window root -crop "60x$((win_h))+$((win_x + 50))+$win_y" +repage "$work/column.png"
[ "$(convert "$work/column.png" -format '%[fx:minima.intensity < 0.5 ? 1 : 0]' info:)" = 1 ] ||
  fail "no picture falls in column 1"

focus_window Form3
xdotool type --delay 80 aghop
wait_for MessageBox
focus_window MessageBox
xdotool key Return
wait_gone MessageBox
sleep 0.3
score after
[ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)" != "0" ] || fail "the score did not change"
import -window root "$work/fingering.png"

# A wrong key brings the retry message.
focus_window Form3
xdotool key 1
wait_for MessageBox
focus_window MessageBox
xdotool key Return
wait_gone MessageBox

# 檔案 → 結束 ends mixdrill.
focus_window Form3
xdotool key alt+f
sleep 0.3
xdotool key x
wait_exit "$pid"
echo "mixdrill fingering drill: passed"
