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
wait_ready form1
focus_window form1
# The shown character (lblShow's inside, at 74, 18 px): found among the 141 characters of the
# first row by comparing its picture with each of them drawn by the same font.
shape() { convert "$1" -colorspace Gray -threshold 70% -trim +repage -resize 40x40! "$2"; }
geometry_of form1
grab "$work/shown.png" $((win_x + 74)) $((win_y + 18)) 101 85
shape "$work/shown.png" "$work/shown-shape.png"
mapfile -t row < <(python3 -c '
for t in list(range(0x40, 0x7F)) + list(range(0xB1, 0xFF)):
    print(bytes([0xA4, t]).decode("big5"))')
# All of them drawn and compared in one go: one program per character is slow on a busy machine.
labels=()
for ch in "${row[@]}"; do labels+=("label:$ch"); done
draw_row() { convert -background white -fill black -font "$1" -pointsize 80 "${labels[@]}" -colorspace Gray -threshold 70% -trim +repage -resize 40x40! "$work/row.miff"; }
draw_row AR-PL-UMing-TW 2>/dev/null || draw_row /usr/share/fonts/truetype/arphic/uming.ttc
mapfile -t scores < <(convert "$work/row.miff" null: "$work/shown-shape.png" -compose difference -layers composite \
  -evaluate pow 2 -format "%[fx:sqrt(mean)]\n" info:)
best="" best_score=99 second_score=99
for i in "${!row[@]}"; do
  score="${scores[$i]:-99}"
  if awk -v a="$score" -v b="$best_score" 'BEGIN { exit !(a < b) }'; then
    second_score=$best_score
    best="${row[$i]}" best_score="$score"
  elif awk -v a="$score" -v b="$second_score" 'BEGIN { exit !(a < b) }'; then
    second_score=$score
  fi
done
[ -n "$best" ] || fail "no character of the first row matches the one shown"
echo "firstkey shows $best ($best_score, next best $second_score)"
# Shape6 / Shape2 around the answer picture, and lblShow's background.
frame_is() { pixel_is form1 18 58 "$1"; }
back_is() { pixel_is form1 76 20 "$1"; }
counts_rect() { geometry_of form1; echo $((win_x + 234)) $((win_y + 18)) 69 29; }
counts_differ() { differs_from "$1" $(counts_rect); }
back_is 255,255,255 || fail "the character is not on white at start-up ($seen)"
snap "$work/counts-before.png" $(counts_rect)

# A wrong letter: magenta behind the character, the grey frame.
xdotool type --delay 50 "x"
poll "magenta behind the character after a wrong answer" back_is 128,0,128
poll "the grey frame after a wrong answer" frame_is 192,192,192
# The shown character after it: the last character typed counts, and the answer is right.
type_char "$best"
poll "white behind the character after a right answer" back_is 255,255,255
poll "the red frame after a right answer" frame_is 255,0,0
poll "the right answer counted" counts_differ "$work/counts-before.png"
import -window root "$work/firstkey.png"
# The second miss since the start replaces the character: white again, the grey frame back.
xdotool type --delay 50 "q"
poll "the grey frame after the second miss" frame_is 192,192,192
poll "a new character on white after the second miss" back_is 255,255,255
# 關閉(&C) by its access key.
firstkey_pid="$(pid_of form1)"
xdotool key alt+c
wait_exit "$firstkey_pid"

# 3. 使用手冊 starts the handbook: the screen notice first, then the cover.
click_at "$practice" $((240 + 607)) $((120 + 247))
answer Return
wait_ready Form1
# The page: dark on the cover, light on the pages of text.
cover() { geometry_of Form1; darker_than 0.45 $((win_x + 150)) $((win_y + 200)) 300 200; }
text_page() { not cover; }
page_area() {
  poll "the page painted whole" handled Form1
  geometry_of Form1
  snap "$work/$1.png" $((win_x + 10)) $((win_y + 106)) 560 437
}
cover || fail "the handbook does not open on its cover ($seen)"
click_at Form1 $((10080 + 307)) $((4440 + 187))      # Command1, next page
poll "a page after next page on the cover" text_page
page_area page1
click_at Form1 $((10080 + 307)) $((3480 + 187))      # Command2, previous page
poll "the cover after previous page on page 1" cover
click_at Form1 $((8760 + 600)) $((6120 + 247))       # Option15, 部首及字母對照表
poll "the chapter's page" text_page
page_area page37
pictures_same "$work/page1.png" "$work/page37.png" && fail "page 37 looks like page 1"
import -window root "$work/book.png"
click_at Form1 $((9000 + 757)) $((480 + 217))        # Label3, 課程選擇
poll "the cover after 課程選擇" cover
book_pid="$(pid_of Form1)"
click_at Form1 $((9240 + 487)) $((7680 + 247))       # Command3, 結    束
wait_exit "$book_pid"

kill "$course_pid" 2>/dev/null || true
echo "firstkey and book from the course menu: passed"
