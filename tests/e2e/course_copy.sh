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
# The menu comes when the copy is over, which on a busy machine takes a while.
wait_for_menu() { poll_long "the menu after the copy" shown "$menu"; }
end_course() {
  local course_pid
  course_pid="$(pid_of "$menu")"
  kill "$course_pid"
  wait_exit "$course_pid"
}

# Start finds the input method and starts the course menu minimised: its progress window still
# shows, under the question.
start_program start "${drives[@]}"
wait_exit "$last_pid"
wait_for MessageBox
[ -n "$(window_of Form1)" ] || fail "the progress window is not on screen"
answer Return

# The learner closes the copy window and then the progress window; the copy goes on and the menu
# comes all the same. The course menu is held still while the two closes are sent, so that they
# reach it while its first folder copy is under way, however fast that is: it reads the window
# system's events between two files.
# (Found by their titles, which is quicker than by their roles.)
visible_titled() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
titled() { [ -n "$(visible_titled "$1")" ]; }
poll "the copy window" titled 複製中
copy_id="$(visible_titled 複製中)"
course_pid="$(xprop -id "$copy_id" _NET_WM_PID | awk '{print $3}')"
[ -n "$course_pid" ] || fail "the copy window names no program"
kill -STOP "$course_pid"
progress_id="$(visible_titled 晶格輸入法光碟課程)"
[ -z "$progress_id" ] && kill -CONT "$course_pid" && fail "the progress window is gone with the copy window on screen"
close_window_id "$copy_id"
close_window_id "$progress_id"
kill -CONT "$course_pid"
poll "the copy window to close" not titled 複製中
wait_gone Form1
poll_long "the message naming the missing file, after the copy" shown MessageBox
running course || fail "the course menu ended with its windows closed"
box_says 晶格課程 || fail "the message's title is $seen"
import -window root "$work/missing.png"
answer Return
wait_for_menu
for f in lxtyp/a.bmp lxtyp/mixdrill.exe lxtyp/vedio/wave/晶格.wav lxtyp/LATX1.jpg once.txt; do
  [ -f "$c/$f" ] || fail "the copy to the hard disk has no $f"
done
[ -f "$c/lxtyp/add/Gp101.bmp" ] || fail "no second mark"
[ -f "$c/lxtyp/add/bulk/d79/p999.bmp" ] || fail "the first folder copy was not finished"
no_box "$menu" "the menu after the message at the end"
end_course

# Without the second mark the folder copies run again: the copy window repaints while it copies
# (two looks of it a moment apart differ), the missing file is not named again (the file-by-file
# copy is done), and nothing is said at the end.
rm "$c/lxtyp/add/Gp101.bmp"
start_program course "${drives[@]}"
answer Return
wait_for CopyProgress
geometry_of CopyProgress
snap "$work/copy1.png" "$win_x" "$win_y" "$win_w" "$win_h"
# Still on screen after the second look, so that look was of the copy window.
repainted() { differs_from "$work/copy1.png" "$win_x" "$win_y" "$win_w" "$win_h" && shown CopyProgress; }
poll "the copy window to repaint during the copy" repainted
wait_for_menu
no_box "$menu" "the menu after the second copy"
[ -f "$c/lxtyp/add/Gp101.bmp" ] || fail "no second mark after the second copy"
end_course

# Without the disc, the disc search's message, which has no title of its own, carries the
# program's title; Cancel ends the program.
start_program course --drive "e=$work/nodisc" --drive "c=$c"
answer Return
poll "the disc search's message titled 晶格課程" box_says 晶格課程
course_pid=$last_pid
answer Escape
wait_exit "$course_pid"
echo "course copy: passed"
