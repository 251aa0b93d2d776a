#!/usr/bin/env bash
# mixdrill's menu opens 文章練習 on passage 1; a wrong code brings the message "錯誤", the right code
# of 北 typed with real key events is accepted into the line of typed characters; 結束 ends.
source "$(dirname "$0")/lib.bash"

start_program mixdrill --scale 1 --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
pid=$last_pid
wait_for coverpage

click_at coverpage $((600 + 847)) $((4080 + 247))     # Option6 文章練習
click_at coverpage $((1200 + 607)) $((5760 + 247))    # Command1 確  定
wait_ready Parap
wait_gone coverpage

# The top of Label2 (360, 2040 twips), below the menu bar whatever its height, where accepted
# characters appear; the passage above it stays the same.
accepted_rect() { geometry_of Parap; echo $((win_x + 30)) $((win_y + 130)) 180 100; }
snap "$work/before.png" $(accepted_rect)

# A wrong code: the message, and nothing accepted.
focus_window Parap
xdotool type --delay 80 "x "
answer Return
settle Parap
same_as "$work/before.png" $(accepted_rect) || fail "a wrong code was accepted ($seen)"

# 北 is typed l j in the 正確 codes.
focus_window Parap
xdotool type --delay 80 "lj "
poll "北 added to the typed text" differs_from "$work/before.png" $(accepted_rect)
no_box Parap "the right code of 北 (judged wrong)"
import -window root "$work/article.png"

# 結束(&E) ends mixdrill at once.
focus_window Parap
xdotool key alt+e
wait_exit "$pid"
echo "mixdrill article: passed"
