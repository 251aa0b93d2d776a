#!/usr/bin/env bash
# The handbook's page arrow, clicked ten times quickly (pairs of clicks that the window system
# reports as double clicks), turns ten pages, as ten slow clicks do.
source "$(dirname "$0")/lib.bash"

start_program book
for i in $(seq 1 50); do
  [ -n "$(window_of MessageBox)" ] || [ -n "$(window_of Form1)" ] && break
  sleep 0.1
done
if [ -n "$(window_of MessageBox)" ]; then   # the screen notice
  xdotool windowfocus --sync "$(window_of MessageBox)" 2>/dev/null || true
  xdotool key Return
fi
wait_for Form1
sleep 0.5
geometry_of Form1
# Points of the client area, given in twips (no window manager, and the handbook has no menu).
at() { xdotool mousemove --sync $((win_x + $1 / 15)) $((win_y + $2 / 15)); }
page() { import -window root -crop "560x437+$((win_x + 10))+$((win_y + 106))" +repage "$work/$1.png"; }
page cover
at $((10080 + 307)) $((4440 + 187))      # Command1, next page
for i in $(seq 1 10); do
  xdotool click 1
  sleep 0.6
done
page slow
at $((9000 + 757)) $((480 + 217))        # Label3, 課程選擇: back to the cover
xdotool click 1
sleep 0.8
at $((10080 + 307)) $((4440 + 187))
xdotool click --repeat 10 --delay 90 1
sleep 1
page quick
[ "$(compare -metric AE "$work/cover.png" "$work/slow.png" null: 2>&1 || true)" != "0" ] || fail "ten clicks left the cover"
[ "$(compare -metric AE "$work/slow.png" "$work/quick.png" null: 2>&1 || true)" = "0" ] ||
  fail "ten quick clicks reached another page than ten slow ones"
echo "book: ten quick clicks turn ten pages"
