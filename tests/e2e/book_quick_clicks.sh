#!/usr/bin/env bash
# The handbook's page arrow, clicked ten times quickly (pairs of clicks that the window system
# reports as double clicks), turns ten pages, as ten slow clicks do.
source "$(dirname "$0")/lib.bash"

start_program book
notice_or_book() { shown MessageBox || shown Form1; }
poll "the screen notice or the handbook" notice_or_book
if shown MessageBox; then   # the screen notice
  answer Return
fi
wait_ready Form1
geometry_of Form1
# Points of the client area, given in twips (no window manager, and the handbook has no menu).
at() { xdotool mousemove --sync $((win_x + $1 / 15)) $((win_y + $2 / 15)); }
page_rect() { echo $((win_x + 10)) $((win_y + 106)) 560 437; }
page() {
  poll "the handbook to paint its page" handled Form1
  snap "$work/$1.png" $(page_rect)
}
page_is() { same_as "$work/$1.png" $(page_rect); }
page cover
at $((10080 + 307)) $((4440 + 187))      # Command1, next page
shown_page=cover
for i in $(seq 1 10); do
  xdotool click 1
  poll "page $i after $i slow clicks" not page_is "$shown_page"
  page "slow$i"
  shown_page="slow$i"
  part_clicks Form1
done
at $((9000 + 757)) $((480 + 217))        # Label3, 課程選擇: back to the cover
xdotool click 1
poll "the cover after 課程選擇" page_is cover
part_clicks Form1
at $((10080 + 307)) $((4440 + 187))
xdotool click --repeat 10 --delay 90 1
poll "the page of ten slow clicks after ten quick ones" page_is slow10
# Had the quick clicks turned more pages, the last ones would show by now.
settle Form1
page_is slow10 || fail "ten quick clicks reached another page than ten slow ones ($seen)"
echo "book: ten quick clicks turn ten pages"
