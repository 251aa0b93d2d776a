#!/usr/bin/env bash
# The course menu's first run on a disc that lacks a file, started from Start: the progress window
# on screen, the copy window painting while it copies, the learner closing both windows midway,
# the menu at the end with the missing file named once; the next start copies nothing.
source "$(dirname "$0")/lib.bash"

disc="$work/disc"
c="$work/c"
cp -r "$LX_DISC_DIR" "$disc"
rm "$disc/lxtyp/k2.bmp"
# Enough pictures in the first folder copy that it takes a while.
python3 - "$disc/lxtyp/add/bulk" <<'PY'
import os, sys
for d in range(80):
    folder = os.path.join(sys.argv[1], "d%02d" % d)
    os.makedirs(folder)
    for k in range(1000):
        with open(os.path.join(folder, "p%03d.bmp" % k), "wb") as f:
            f.write(b"x" * 512)
PY
mkdir -p "$c/WINDOWS/SYSTEM"
touch "$c/WINDOWS/SYSTEM/ltix.ime"
drives=(--drive "e=$disc" --drive "c=$c")
menu="$(role 晶格介紹)"
course_running() { pgrep -f "$LX_BIN_DIR/course" >/dev/null; }
# The menu comes when the copy is over, which on a busy machine takes a while.
wait_for_menu() {
  local i
  for i in $(seq 1 600); do
    [ -n "$(window_of "$menu")" ] && return 0
    sleep 0.1
  done
  fail "no menu"
}


# Start finds the input method and starts the course menu minimised: its progress window still
# shows, under the question.
start_program start "${drives[@]}"
wait_exit "$last_pid"
wait_for MessageBox
[ -n "$(window_of Form1)" ] || fail "the progress window is not on screen"
answer Return

# The learner closes the copy window and then the progress window; the copy goes on and the menu
# comes all the same.
# (Found by their titles, which is quicker than by their roles: the copy does not wait.)
visible_titled() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
for i in $(seq 1 500); do copy_id="$(visible_titled 複製中)"; [ -n "$copy_id" ] && break; sleep 0.02; done
[ -n "$copy_id" ] || fail "no copy window"
close_window_id "$copy_id"
for i in $(seq 1 100); do [ -n "$(visible_titled 複製中)" ] || break; sleep 0.02; done
progress_id="$(visible_titled 晶格輸入法光碟課程)"
[ -n "$progress_id" ] || fail "the copy ended before the progress window could be closed"
close_window_id "$progress_id"
wait_gone Form1
for i in $(seq 1 600); do [ -n "$(window_of MessageBox)" ] && break; sleep 0.1; done
course_running || fail "the course menu ended with its windows closed"
[[ "$(box_text)" == 晶格課程 ]] || fail "the message's title is $(box_text)"
import -window root "$work/missing.png"
answer Return
wait_for_menu
for f in lxtyp/a.bmp lxtyp/mixdrill.exe lxtyp/vedio/wave/晶格.wav lxtyp/LATX1.jpg once.txt; do
  [ -f "$c/$f" ] || fail "the copy to the hard disk has no $f"
done
[ -f "$c/lxtyp/add/Gp101.bmp" ] || fail "no second mark"
[ -f "$c/lxtyp/add/bulk/d79/p999.bmp" ] || fail "the first folder copy was not finished"
[ -z "$(window_of MessageBox)" ] || fail "more than one message at the end"
pkill -f "$LX_BIN_DIR/course" || true
for i in $(seq 1 50); do course_running || break; sleep 0.1; done

# Without the second mark the folder copies run again: the copy window repaints while it copies
# (two looks of it a moment apart differ), the missing file is not named again (the file-by-file
# copy is done), and nothing is said at the end.
rm "$c/lxtyp/add/Gp101.bmp"
start_program course "${drives[@]}"
answer Return
wait_for CopyProgress
geometry_of CopyProgress
import -window root -crop "${win_w}x${win_h}+${win_x}+${win_y}" "$work/copy1.png"
import -window root -crop "${win_w}x${win_h}+${win_x}+${win_y}" "$work/copy2.png"
[ "$(compare -metric AE "$work/copy1.png" "$work/copy2.png" null: 2>&1 || true)" != "0" ] ||
  fail "the copy window did not repaint during the copy"
wait_for_menu
sleep 0.5
[ -z "$(window_of MessageBox)" ] || fail "a message at the end of the second copy"
[ -f "$c/lxtyp/add/Gp101.bmp" ] || fail "no second mark after the second copy"
pkill -f "$LX_BIN_DIR/course" || true
for i in $(seq 1 50); do course_running || break; sleep 0.1; done

# Without the disc, the disc search's message, which has no title of its own, carries the
# program's title; Cancel ends the program.
start_program course --drive "e=$work/nodisc" --drive "c=$c"
answer Return
wait_for MessageBox
[[ "$(box_text)" == 晶格課程 ]] || fail "the disc search's message is titled $(box_text)"
course_pid=$last_pid
answer Escape
wait_exit "$course_pid"
echo "course copy: passed"
