#!/usr/bin/env bash
# Texts that once were cut or wrapped out of sight read whole on screen, at scale 1 and 2: the
# parenthesis of keydrill's 「( 基本筆劃 )」, the last line of mixdrill's seventh passage, and the ten
# lines of the fingering drill's help box down to its F8 line.

# A screen on which the old 800 by 600 desktop fits at scale 2.
LX_E2E_SCREEN=1700x1300x24
source "$(dirname "$0")/lib.bash"

# The first row, from the screen's row $2 down, at which column $1 shows the top of a sunken
# border $3 pixels thick: grey lines, then black ones, then the white field (empty when none).
sunken_top() {
  grab "$work/column.png" "$1" "$2" 1 400
  convert "$work/column.png" -depth 8 txt:- |
    sed -n 's/^0,\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p' |
    awk -v s="$3" '{ y[NR] = $1; v[NR] = $2 "," $3 "," $4 }
      END { for (i = 1; i + 2 * s <= NR; i++) {
              ok = 1
              for (k = 0; k < s; k++) {
                if (v[i + k] != "128,128,128" || v[i + s + k] != "0,0,0") ok = 0
              }
              if (ok && v[i + 2 * s] == "255,255,255") { print y[i]; exit }
            } }'
}

for s in 1 2; do
  # ---- keydrill: Label2 "( 基本筆劃 )" (2760, 1395, 1335 x 255 twips) ----
  start_program keydrill --scale "$s" --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
  wait_ready Form58
  geometry_of Form58
  menu_h=$((win_h - 6720 / 15 * s))
  x0=$((win_x + 2760 / 15 * s)) y0=$((win_y + menu_h + 1395 / 15 * s))
  # Laid out as designed, the blank before ")" lies at 73..76 px and ")" at 77..82 px of the label
  # (at scale 1); with ")" wrapped away the last Chinese character would fill both places.
  poll "scale $s: the closing parenthesis of ( 基本筆劃 ) shown" ink_in $((x0 + 77 * s)) "$y0" $((6 * s)) $((16 * s))
  ink_in $((x0 + 73 * s)) "$y0" $((4 * s)) $((16 * s)) && fail "scale $s: no blank before the closing parenthesis"
  kill "$last_pid"

  # ---- mixdrill: passage 7 in Label1 (720, 120, 8775 x 1815 twips, 14 pt) ----
  start_program mixdrill --scale "$s" --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
  wait_for coverpage
  click_at coverpage $(((600 + 847) * s)) $(((4080 + 247) * s))    # Option6 文章練習
  click_at coverpage $(((1200 + 607) * s)) $(((5760 + 247) * s))   # Command1 確  定
  wait_for Parap
  focus_window Parap
  xdotool key alt+n                                                # 文章七(&N)
  poll "scale $s: passage 7 painted" handled Parap
  geometry_of Parap
  menu_h=$((win_h - 6510 / 15 * s))
  x0=$((win_x + 720 / 15 * s)) y0=$((win_y + menu_h + 120 / 15 * s))
  # Six lines of 19 px, 24 characters parted by blanks a line: the sixth holds the last six,
  # "以 求 的 境 界 。", 139 px wide, and nothing after them.
  poll "scale $s: the last line of passage 7 shown" ink_in "$x0" $((y0 + 97 * s)) $((139 * s)) $((14 * s))
  ink_in $((x0 + 150 * s)) $((y0 + 97 * s)) $((300 * s)) $((14 * s)) &&
    fail "scale $s: passage 7 is laid out on more than six lines"
  ink_in "$x0" $((y0 + 78 * s)) $((560 * s)) $((14 * s)) || fail "scale $s: the fifth line of passage 7 is missing"
  import -window root "$work/passage7-$s.png"
  kill "$last_pid"

  # ---- mixdrill: the first group's fingering drill, help box Text1 (7700, 1680, 1600 x 2500 twips) ----
  start_program mixdrill --scale "$s" --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
  wait_for coverpage
  click_at coverpage $(((3720 + 1807) * s)) $(((1320 + 247) * s))  # Option2 第一組字母的指法練習
  click_at coverpage $(((1200 + 607) * s)) $(((5760 + 247) * s))   # Command1 確  定
  wait_ready Form3
  geometry_of Form3
  # The box's left border is at 7700 / 15 px; its top is found below the menu bar by the border's
  # grey and black lines, in a column just inside the box, left of the labels above it.
  bl=$((win_x + 7700 / 15 * s))
  help_box() { top=$(sunken_top $((bl + 4 * s)) "$win_y" "$s") || exit 1; [ -n "$top" ]; }
  poll "scale $s: the help box" help_box
  x0=$((bl + 3 * s)) y0=$((win_y + top + 2 * s))
  # Ten lines of 16 px inside the border, each with its text: no blank wrapped onto a line of its
  # own, so the ninth, "F8：全字形 +", and the tenth show. The crops stay inside the box's field.
  for k in 0 1 2 3 4 5 6 7 8 9; do
    ink_in "$x0" $((y0 + (16 * k + 2) * s)) $((90 * s)) $((12 * s)) 0.75 ||
      fail "scale $s: line $((k + 1)) of the help box is empty"
  done
  import -window root "$work/help-$s.png"
  kill "$last_pid"
done
echo "texts read whole: passed"
