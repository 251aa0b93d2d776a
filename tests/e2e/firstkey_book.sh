#!/usr/bin/env bash
# The course menu copies the data folder to the hard disk; its practice page starts firstkey from
# c:\lxtyp, where the drill is played with typed characters, and the handbook, whose pages turn
# and whose chapters open. Real programs, real keys and clicks.
source "$(dirname "$0")/lib.bash"

c="$work/c"
mkdir -p "$c"
menu="$(role 晶格介紹)"
practice="$(role 晶格練習)"
menu_h=0

# The colour "r,g,b" of a pixel of a form's client area, given in pixels.
pixel() {
  geometry_of "$1"
  import -window root -crop "1x1+$((win_x + $2))+$((win_y + $3))" +repage "$work/pixel.png"
  convert "$work/pixel.png" -format "%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]" info:
}
# Mean brightness of a rectangle of a form's client area (pixels).
area_brightness() {
  geometry_of "$1"
  brightness $((win_x + $2)) $((win_y + $3)) "$4" "$5"
}

# 1. The course menu asks, copies the data folder to c:\lxtyp and shows its introduction.
start_program course --drive "e=$LX_DISC_DIR" --drive "c=$c"
course_pid=$last_pid
answer Return
wait_for "$menu"
for f in ucs.wav mer.wav firstkey.exe "晶格輸入法 手冊.exe"; do
  [ -f "$c/lxtyp/$f" ] || fail "the copy to the hard disk has no lxtyp/$f"
done
click_at "$menu" $((3000 + 547)) $((6000 + 247))      # 輸入法練習
wait_for "$practice"

# 2. 打字練習 starts firstkey from c:\lxtyp.
click_at "$practice" $((240 + 607)) $((3000 + 247))
wait_for form1
sleep 0.5
focus_window form1
# The shown character (lblShow's inside, at 74, 18 px): found among the 141 characters of the
# first row by comparing its picture with each of them drawn by the same font.
shape() { convert "$1" -colorspace Gray -threshold 70% -trim +repage -resize 40x40! "$2"; }
geometry_of form1
import -window root -crop "101x85+$((win_x + 74))+$((win_y + 18))" +repage "$work/shown.png"
shape "$work/shown.png" "$work/shown-shape.png"
mapfile -t row < <(python3 -c '
for t in list(range(0x40, 0x7F)) + list(range(0xB1, 0xFF)):
    print(bytes([0xA4, t]).decode("big5"))')
best="" best_score=99 second_score=99
for ch in "${row[@]}"; do
  convert -background white -fill black -font "AR-PL-UMing-TW" -pointsize 80 "label:$ch" "$work/cand.png" 2>/dev/null ||
    convert -background white -fill black -font /usr/share/fonts/truetype/arphic/uming.ttc -pointsize 80 "label:$ch" "$work/cand.png"
  shape "$work/cand.png" "$work/cand-shape.png"
  score=$( (compare -metric RMSE "$work/shown-shape.png" "$work/cand-shape.png" null: 2>&1 || true) | sed 's/.*(\(.*\)).*/\1/')
  if awk -v a="$score" -v b="$best_score" 'BEGIN { exit !(a < b) }'; then
    second_score=$best_score
    best="$ch" best_score="$score"
  elif awk -v a="$score" -v b="$second_score" 'BEGIN { exit !(a < b) }'; then
    second_score=$score
  fi
done
[ -n "$best" ] || fail "no character of the first row matches the one shown"
echo "firstkey shows $best ($best_score, next best $second_score)"
frame() { pixel form1 18 58; }                       # Shape6 / Shape2 around the answer picture
back() { pixel form1 76 20; }                        # lblShow's background
[ "$(back)" = "255,255,255" ] || fail "the character is not on white at start-up"
counts_before="$work/counts-before.png"
import -window root -crop "69x29+$((win_x + 234))+$((win_y + 18))" +repage "$counts_before"

# A wrong letter: magenta behind the character, the grey frame.
xdotool type --delay 50 "x"
sleep 0.5
[ "$(back)" = "128,0,128" ] || fail "a wrong answer left the background $(back)"
[ "$(frame)" = "192,192,192" ] || fail "a wrong answer shows no grey frame ($(frame))"
# The shown character after it: the last character typed counts, and the answer is right.
xdotool type --delay 50 "$best"
sleep 0.5
[ "$(back)" = "255,255,255" ] || fail "a right answer left the background $(back)"
[ "$(frame)" = "255,0,0" ] || fail "a right answer shows no red frame ($(frame))"
import -window root -crop "69x29+$((win_x + 234))+$((win_y + 18))" +repage "$work/counts-after.png"
[ "$(compare -metric AE "$counts_before" "$work/counts-after.png" null: 2>&1 || true)" != "0" ] || fail "the right answers were not counted"
import -window root "$work/firstkey.png"
# The second miss since the start replaces the character: white again, the grey frame stays.
xdotool type --delay 50 "q"
sleep 0.5
[ "$(back)" = "255,255,255" ] || fail "the second miss did not bring a new character ($(back))"
[ "$(frame)" = "192,192,192" ] || fail "the second miss shows no grey frame ($(frame))"
# 關閉(&C) by its access key.
firstkey_pid="$(pid_of form1)"
xdotool key alt+c
wait_exit "$firstkey_pid"

# 3. 使用手冊 starts the handbook: the screen notice first, then the cover.
click_at "$practice" $((240 + 607)) $((120 + 247))
answer Return
wait_for Form1
sleep 0.5
page_dark() { [ "$(area_brightness Form1 150 200 300 200 | awk '{ print ($1 < 0.45) }')" = 1 ]; }
page_area() { geometry_of Form1; import -window root -crop "560x437+$((win_x + 10))+$((win_y + 106))" +repage "$work/$1.png"; }
page_dark || fail "the handbook does not open on its cover"
click_at Form1 $((10080 + 307)) $((4440 + 187))      # Command1, next page
sleep 0.3
page_dark && fail "next page on the cover shows no page"
page_area page1
click_at Form1 $((10080 + 307)) $((3480 + 187))      # Command2, previous page
sleep 0.3
page_dark || fail "previous page on page 1 does not show the cover"
click_at Form1 $((8760 + 600)) $((6120 + 247))       # Option15, 部首及字母對照表
sleep 0.3
page_dark && fail "the chapter shows no page"
page_area page37
[ "$(compare -metric AE "$work/page1.png" "$work/page37.png" null: 2>&1 || true)" != "0" ] || fail "page 37 looks like page 1"
import -window root "$work/book.png"
click_at Form1 $((9000 + 757)) $((480 + 217))        # Label3, 課程選擇
sleep 0.3
page_dark || fail "課程選擇 does not show the cover"
book_pid="$(pid_of Form1)"
click_at Form1 $((9240 + 487)) $((7680 + 247))       # Command3, 結    束
wait_exit "$book_pid"

kill "$course_pid" 2>/dev/null || true
echo "firstkey and book from the course menu: passed"
