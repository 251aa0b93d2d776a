#!/usr/bin/env bash
# Texts that once were cut or wrapped out of sight read whole on screen: the parenthesis of
# keydrill's 「( 基本筆劃 )」, the last line of mixdrill's seventh passage, and the ten lines of the
# fingering drills' help box down to its F8 line.
source "$(dirname "$0")/lib.bash"

# 1 when the screen rectangle X Y W H holds a pixel darker than $5 (0..1), else 0.
ink_in() {
  import -window root -crop "$3x$4+$1+$2" +repage "$work/ink.png"
  convert "$work/ink.png" -colorspace Gray -format "%[fx:minima.intensity < ${5:-0.5} ? 1 : 0]" info:
}


# ---- keydrill: Label2 "( 基本筆劃 )" (2760, 1395, 1335 x 255 twips) ----
start_program keydrill --scale 1 --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
wait_for Form58
sleep 0.5
geometry_of Form58
menu_h=$((win_h - 6720 / 15))
x0=$((win_x + 2760 / 15)) y0=$((win_y + menu_h + 1395 / 15))
# Laid out as designed, the blank before ")" lies at 73..76 px and ")" at 77..82 px of the label;
# with ")" wrapped away the last Chinese character would fill both places.
[ "$(ink_in $((x0 + 73)) "$y0" 4 16)" = 0 ] || fail "no blank before the closing parenthesis"
[ "$(ink_in $((x0 + 77)) "$y0" 6 16)" = 1 ] || fail "the closing parenthesis of ( 基本筆劃 ) is not shown"
kill "$last_pid"

# ---- mixdrill: passage 7 in Label1 (720, 120, 8775 x 1815 twips, 14 pt) ----
start_program mixdrill --scale 1 --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
wait_for coverpage
click_at coverpage $((600 + 847)) $((4080 + 247))     # Option6 文章練習
click_at coverpage $((1200 + 607)) $((5760 + 247))    # Command1 確  定
wait_for Parap
focus_window Parap
xdotool key alt+n                                     # 文章七(&N)
sleep 0.8
geometry_of Parap
menu_h=$((win_h - 6510 / 15))
x0=$((win_x + 720 / 15)) y0=$((win_y + menu_h + 120 / 15))
# Six lines of 19 px, 24 characters parted by blanks a line: the sixth holds the last six,
# "以 求 的 境 界 。", 139 px wide, and nothing after them.
[ "$(ink_in "$x0" $((y0 + 97)) 139 14)" = 1 ] || fail "the last line of passage 7 is not shown"
[ "$(ink_in $((x0 + 150)) $((y0 + 97)) 300 14)" = 0 ] || fail "passage 7 is laid out on more than six lines"
[ "$(ink_in "$x0" $((y0 + 78)) 560 14)" = 1 ] || fail "the fifth line of passage 7 is missing"
import -window root "$work/passage7.png"
kill "$last_pid"

# ---- mixdrill: the fingering drill's help box Text1 (7560, 1800, 1600 x 2500 twips) ----
start_program mixdrill --scale 1 --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
wait_for coverpage
click_at coverpage $((3720 + 1807)) $((1320 + 247))   # Option2 第一組字母的指法練習
click_at coverpage $((1200 + 607)) $((5760 + 247))    # Command1 確  定
wait_for Form3
sleep 0.5
geometry_of Form3
# The box's top border: the first dark row in a column through its right part.
bx=$((win_x + 7560 / 15 + 90))
import -window root -crop "1x300+$bx+$((win_y + menu_h))" +repage "$work/column.png"
top=$(convert "$work/column.png" -colorspace Gray -depth 8 txt:- |
      sed -n 's/^0,\([0-9]*\): *(\([0-9]*\).*/\1 \2/p' | awk '$2 < 160 { print $1; exit }')
[ -n "$top" ] || fail "no help box found"
x0=$((win_x + 7560 / 15 + 3)) y0=$((win_y + menu_h + top + 2))
# Ten lines of 16 px, each with its text (grey on the box's white): no blank wrapped onto a line
# of its own, so the ninth, "F8：全字形 +", and the tenth show.
for k in 0 1 2 3 4 5 6 7 8 9; do
  [ "$(ink_in "$x0" $((y0 + 16 * k + 2)) 90 12 0.75)" = 1 ] || fail "line $((k + 1)) of the help box is empty"
done
