#!/usr/bin/env bash
# A real input method (IBus with a phonetic table) composes characters in the programs' windows:
# in a text box of the toolkit the composition shows while it lasts and nothing reaches the
# program; each character it commits is a key press. In mixdrill's keyboard drill a character
# typed into the box of Q is judged (wrong, as no letter was typed) and stays out of the box; in
# the usage drill, a code typed during the applause of a right idiom and its candidate chosen after
# it give what they give typed after the applause, in the next row's box. A one-line box keeps its
# text in view around a composition: the box of Q, narrower than a character, shows its letter
# with the composition after it and again once a click has ended it; a row holding more than it
# shows is left as it was by a wide composition taken back. Candidates are chosen
# with digit keys: after a choice with Space this table commits a space too.
if [ -z "${LX_E2E_IN_DBUS:-}" ]; then
  exec env LX_E2E_IN_DBUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.bash"

engine=table:jyutping
export HOME="$work/home" GSETTINGS_BACKEND=memory QT_IM_MODULE=ibus
mkdir -p "$HOME"
ibus-daemon --replace --panel disable --config=/usr/libexec/ibus-memconf >"$work/ibus.log" 2>&1 &
pids+=("$!")
offers_engine() { ibus list-engine 2>/dev/null | grep -q "$engine"; }
poll "IBus offers the table $engine" offers_engine
# Selects the table for the window that has the focus (each focus has its own engine).
use_table() { ibus engine "$engine" >/dev/null 2>&1 && [ "$(ibus engine 2>/dev/null)" = "$engine" ]; }

# Whether two screenshots ($work/$1.png, $work/$2.png) differ, or are the same; a comparison that
# could not be made is a failure, never a difference.
differs() { ! pictures_same "$work/$1.png" "$work/$2.png"; }
same() { pictures_same "$work/$1.png" "$work/$2.png"; }
# Screenshot of a rectangle ($2 $3 $4 $5: x y width height on the screen) into $work/$1.png.
shot() { grab "$work/$1.png" "$2" "$3" "$4" "$5"; }
# Whether a rectangle now looks different from (or the same as) an earlier screenshot of it.
shows_other_than() { shot now "${@:2}"; differs "$1" now; }
shows_as() { shot now "${@:2}"; same "$1" now; }

# --- The toolkit's own text box ---------------------------------------------------------------
start_probe
box=($((win_x + 10)) $((win_y + 200)) 160 30)
xdotool mousemove --sync $((win_x + 50)) $((win_y + 215)) click 1   # Text1 takes the focus
poll "IBus takes the table for the probe" use_table
shot before "${box[@]}"
xdotool key z u n g          # 中 and its like, still being composed
poll "the composition shows in the box" shows_other_than before "${box[@]}"
shot composing "${box[@]}"
grep -q "^text" "$probe_out" && fail "composed text reached the program before it was committed"
xdotool key 1                # chooses the first candidate
committed() { grep -qx "text 中" "$probe_out"; }
poll "the committed character is the box's text" committed
poll "the composition's mark goes with the commit" shows_other_than composing "${box[@]}"
settle Probe
texts="$(grep "^text" "$probe_out")"
[ "$texts" = "text 中" ] || fail "the box's text went: $texts"
kill "${pids[-1]}" 2>/dev/null || true
wait_gone Probe

# --- mixdrill ----------------------------------------------------------------------------------
start_program mixdrill --scale 1 --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
pid=$last_pid
wait_for coverpage
menu_h=0
# Clicks at a point of a form's client area given in twips, below its menu bar ($menu_h pixels).
click_in() {
  geometry_of "$1"
  xdotool mousemove --sync $((win_x + $2 / 15)) $((win_y + menu_h + $3 / 15)) click 1
}
# Where the client area of a maximised drill begins, once it is drawn: the first pixel of its
# background colour ($2, as ImageMagick names it) below the window's top.
menu_found() {
  geometry_of "$1"
  import -window root -crop "1x60+$((win_x + 4))+$win_y" +repage "$work/column.txt"
  menu_h=$(awk -F'[,:]' -v c="$2" 'index($0, c) {print $2; exit}' "$work/column.txt")
  [ -n "$menu_h" ] && [ "$menu_h" -gt 5 ] && [ "$menu_h" -lt 40 ]
}
measure_menu() { poll "the menu bar of $1" menu_found "$@"; }
# A control's rectangle on the screen, from its design in twips ($2..$5) on form window $1.
rect_of() { geometry_of "$1"; echo $((win_x + $2 / 15 + 2)) $((win_y + menu_h + $3 / 15 + 2)) $(($4 / 15 - 4)) $(($5 / 15 - 4)); }

# The keyboard drill: a character in the box of Q.
click_in coverpage $((3720 + 1987)) $((4920 + 247))   # Option1 晶格字母與變形之鍵盤位置
click_in coverpage $((1200 + 607)) $((5760 + 247))    # Command1 確  定
wait_for Form1
wait_gone coverpage
measure_menu Form1 black
has_box() { [ -n "$(window_of MessageBox)" ]; }
read -r -a qbox < <(rect_of Form1 $((240 + 480)) $((1800 + 600)) 255 225)   # TextQ
shot q_unfocused "${qbox[@]}"
click_in Form1 $((240 + 480 + 127)) $((1800 + 600 + 112))
poll "the box of Q takes the focus (its caret shows)" shows_other_than q_unfocused "${qbox[@]}"
shot q_before "${qbox[@]}"
poll "IBus takes the table for the keyboard drill" use_table
# The box is narrower than a character. Left of the caret stands the letter; a composition begins
# at the caret, and the letter stays in view beside it.
caret="$(convert "$work/q_unfocused.png" "$work/q_before.png" -compose difference -composite -threshold 10% \
  -format '%@' info:)" || fail "cannot find the caret in the box of Q"
caret_w="${caret%%x*}" caret_x="${caret#*+}" caret_x="${caret_x%%+*}"
[ "$caret_x" -gt 0 ] && [ $((caret_x + caret_w)) -lt "${qbox[2]}" ] || fail "the caret of the box of Q stands at $caret"
convert "$work/q_unfocused.png" -crop "${caret_x}x${qbox[3]}+0+0" +repage "$work/q_letter.png" ||
  fail "cannot cut the letter out of the box of Q"
q_letter=("${qbox[0]}" "${qbox[1]}" "$caret_x" "${qbox[3]}")
q_after=($((qbox[0] + caret_x + caret_w)) "${qbox[1]}" $((qbox[2] - caret_x - caret_w)) "${qbox[3]}")
ink_in "${q_after[@]}" && fail "the box of Q has ink right of its caret before anything is composed"
xdotool key z u n g
poll "the composition shows in the box of Q after the Q" ink_in "${q_after[@]}"
shows_as q_letter "${q_letter[@]}" || fail "the Q is out of sight while a composition follows it"
# A click on the box of W ends the composition: this table commits its candidate into the box that
# has the focus then, where it is judged as a key that is no letter. The box of Q shows its letter
# as before it had the focus.
click_in Form1 $((240 + 840 + 480 + 127)) $((1800 + 600 + 112))
poll "a message on the character committed by the click" has_box
answer Return
poll "the box of Q shows its letter again after the click" shows_as q_unfocused "${qbox[@]}"
click_in Form1 $((240 + 480 + 127)) $((1800 + 600 + 112))
poll "the box of Q takes the focus again" shows_as q_before "${qbox[@]}"
poll "IBus keeps the table for the keyboard drill" use_table
xdotool key z u n g 1
poll "a message on the character typed into the box of Q" has_box
[ "$(box_text)" = "注意" ] || fail "the message is titled $(box_text)"
import -window "$(window_of MessageBox)" "$work/message_character.png"
answer Return
poll "the box of Q keeps only its letter" shows_as q_before "${qbox[@]}"
# The message is the retry message "答錯了！請再試試吧！", as a key that is no letter brings it.
focus_window Form1
xdotool key 1
poll "a message on a key that is no letter" has_box
import -window root "$work/keyboard.png"
import -window "$(window_of MessageBox)" "$work/message_key.png"
same message_character message_key || fail "the character brought another message than the retry message"
answer Return
focus_window Form1
xdotool key alt+s
wait_for coverpage
wait_gone Form1

# The usage drill. Each pass opens the drill from the cover page and types the first idiom
# right; the judge of the drill, which wants a row's exact idiom, tells whether a box held exactly
# that. Sets $row0 $row1 $pic0 $pic1 (rectangles on the screen) and $focused_empty.
open_usage_drill() {
  menu_h=0
  click_in coverpage $((600 + 1147)) $((4680 + 247))    # Option7 使用練習
  click_in coverpage $((1200 + 607)) $((5760 + 247))    # Command1 確  定
  wait_for Form4
  wait_gone coverpage
  measure_menu Form4 'srgb(0,0,64)'
  read -r -a row0 < <(rect_of Form4 840 1440 1335 375)
  read -r -a row1 < <(rect_of Form4 3000 1440 1335 375)
  read -r -a pic0 < <(rect_of Form4 2280 1560 375 495)    # the applause pictures
  read -r -a pic1 < <(rect_of Form4 4440 1560 375 495)
  shot pic0_empty "${pic0[@]}"
  shot pic1_empty "${pic1[@]}"
  # The first row's box has the focus from the start; an empty box with the focus (its caret at
  # the left) looks the same in every row.
  shot focused_empty "${row0[@]}"
  click_in Form4 $((840 + 667)) $((1440 + 187))         # Text1(0), as the learner does
  poll "IBus takes the table for the usage drill" use_table
  type_chars 欲 語 還 休
  poll "the idiom shows in the first row's box" shows_other_than focused_empty "${row0[@]}"
}
# Types characters the keyboard lacks, each on a key bound to it for good (see type_char).
type_chars() { local c; for c in "$@"; do type_char "$c"; done; }
applauded() { shows_other_than "pic$1_empty" "${@:2}"; }
judged() { has_box || applauded "$@"; }
# Enter ends row $1; the idiom is right: no message comes, and the applause picture shows once the
# pause of the applause has ended.
expect_right() {
  local pic
  [ "$1" = 0 ] && pic=("${pic0[@]}") || pic=("${pic1[@]}")
  poll "row $1 judged" judged "$1" "${pic[@]}"
  has_box && fail "row $1 was judged wrong: $(box_text)"
  settle Form4
}
# The rest of the second idiom, and Enter.
finish_second_row() {
  type_chars 身 之 所
  xdotool key Return
  expect_right 1
}

# First pass: nothing is typed during the applause, and the second idiom is typed after it
# without composing (the table learns from each choice, so a first choice of 藏 would change
# which digit chooses it in the second pass). How the finished rows look is what the second pass
# must give.
open_usage_drill
xdotool key Return
expect_right 0
shot row0_finished "${row0[@]}"
type_chars 藏
finish_second_row
shot row1_finished "${row1[@]}"
focus_window Form4
xdotool key alt+s
wait_for coverpage
wait_gone Form4

# Second pass: the learner types the second idiom's first code (c o n g) at once after Enter,
# during the applause, and chooses its candidate (3 for 藏) after the pause. The composition is not
# cut by the pause: it goes on in the next row's box and is chosen there; the finished row shows
# none of it. (Should the machine be so slow that the code comes after the pause, the outcome
# wanted is the same.)
open_usage_drill
xdotool key Return c o n g
expect_right 0
poll "the composition goes on in the next row's box" shows_other_than focused_empty "${row1[@]}"
shows_as row0_finished "${row0[@]}" || fail "the finished row shows more than its idiom"
xdotool key 3
finish_second_row
shows_as row1_finished "${row1[@]}" || fail "the second row differs from the one typed after the pause"
shows_as row0_finished "${row0[@]}" || fail "the finished row differs from the one finished alone"
import -window root "$work/usage.png"

# A row holding more text than it shows (a long wrong entry in row 2, which has the focus now):
# a composition wider than the row (a code this table does not know stays as typed), cancelled
# with Escape or taken back with BackSpace, leaves the row as it was, its text's end in view.
read -r -a row2 < <(rect_of Form4 5280 1440 1335 375)
type_chars 欲 語 還 休 欲 語 還 休
poll "the long entry shows in row 2" shows_other_than focused_empty "${row2[@]}"
settle Form4
shot row2_long "${row2[@]}"
wide_code=(q q q q q q q q q q q q q q q q)
for cancel in Escape BackSpace; do
  xdotool key "${wide_code[@]}"
  poll "the composition shows in row 2" shows_other_than row2_long "${row2[@]}"
  if [ "$cancel" = Escape ]; then
    xdotool key Escape
  else
    xdotool key $(printf 'BackSpace %.0s' "${wide_code[@]}")
  fi
  poll "row 2 shows its text as before the composition ($cancel)" shows_as row2_long "${row2[@]}"
done

focus_window Form4
xdotool key alt+x
wait_exit "$pid"
ibus exit >/dev/null 2>&1 || true
echo "input method: composed in the box, committed as key presses; judged in the keyboard drill; a composition kept through the applause"
