#!/usr/bin/env bash
# mixdrill's menu opens the keyboard-position drill; a wrong key brings the message, the key of the
# variant shown raises the score; back on the menu, 字母使用練習 starts keydrill, and 結 束 ends.
source "$(dirname "$0")/lib.bash"

start_program mixdrill --scale 1 --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
pid=$last_pid
wait_for coverpage

# Click at a point of a form's client area given in twips; the menu has no menu bar.
click_at() {
  geometry_of "$1"
  xdotool mousemove $((win_x + $2 / 15)) $((win_y + menu_h + $3 / 15)) click 1
}
menu_h=0
click_at coverpage $((3720 + 1987)) $((4920 + 247))   # Option1 晶格字母與變形之鍵盤位置
click_at coverpage $((1200 + 607)) $((5760 + 247))    # Command1 確  定
wait_ready Form1
wait_gone coverpage

# The drill is maximised: its client area starts below the menu bar, where its black frame begins.
geometry_of Form1
grab "$work/column.txt" $((win_x + 300)) "$win_y" 1 60
menu_h=$(awk -F'[,:]' '/#000000/ {print $2; exit}' "$work/column.txt")
[ -n "$menu_h" ] && [ "$menu_h" -gt 5 ] && [ "$menu_h" -lt 40 ] || fail "menu bar height '$menu_h'"

# Which variant does the question show? Its picture box Picture1 (3240, 480, 2-pixel border) shows
# the top-left 37 by 37 pixels of the variant's picture.
grab "$work/question.png" $((win_x + 216 + 2)) $((win_y + menu_h + 32 + 2)) 37 37
target=""
for bmp in "$LX_DISC_DIR"/lxtyp/[a-z][1-4].bmp; do
  convert "$bmp" -crop 37x37+0+0 +repage "$work/variant.png"
  if pictures_same "$work/question.png" "$work/variant.png"; then
    target=$(basename "$bmp" .bmp)
    break
  fi
done
[ -n "$target" ] || fail "the question shows no variant picture"
key=${target:0:1}

marks_rect() { geometry_of Form1; echo $((win_x + 504 + 2)) $((win_y + menu_h + 40 + 2)) 69 29; }
snap "$work/before.png" $(marks_rect)

# A wrong key: the retry message; the score stays.
wrong=q
[ "$key" = q ] && wrong=z
focus_window Form1
xdotool key "$wrong"
answer Return
settle Form1
same_as "$work/before.png" $(marks_rect) || fail "a wrong key changed the score ($seen)"

# The right key: no message, and the score shown changes from 0 to 2.
focus_window Form1
xdotool key "$key"
poll "the score to change after the key $key of $target" differs_from "$work/before.png" $(marks_rect)
no_box Form1 "the drill after the key $key of $target (judged wrong)"
import -window root "$work/keyboard.png"

# 選擇練習[&S] goes back to the menu; 字母使用練習 starts keydrill from the disc.
focus_window Form1
xdotool key alt+s
wait_for coverpage
wait_gone Form1
menu_h=0
click_at coverpage $((600 + 1207)) $((3480 + 247))    # Option10 字母使用練習
click_at coverpage $((1200 + 607)) $((5760 + 247))
wait_for Form58
kill "$(pid_of Form58)" 2>/dev/null || true
[ -n "$(window_of coverpage)" ] || fail "the menu went when keydrill started"

click_at coverpage $((6240 + 607)) $((5760 + 247))    # Command2 結 束
wait_exit "$pid"
echo "mixdrill keyboard drill: passed"
