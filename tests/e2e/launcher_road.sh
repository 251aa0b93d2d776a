#!/usr/bin/env bash
# The road from the disc's Start to keydrill: Start without the input method, its installer,
# Start again, the course menu with its copy to the hard disk, the practice page, seekdisc,
# keydrill's group chooser; a scale given to Start holds for the course menu it starts. Real
# programs, real keys and clicks.
source "$(dirname "$0")/lib.bash"

c="$work/c"
mkdir -p "$c"
drives=(--drive "e=$LX_DISC_DIR" --drive "c=$c")
menu="$(role 晶格介紹)"
practice="$(role 晶格練習)"
menu_h=0


# 1. Start without the method: the question, then the window; Win9x installs it.
start_program start "${drives[@]}"
start_pid=$last_pid
answer y
wait_for Form1
click_at Form1 $((2760 + 607)) $((720 + 247))    # Option1, Win9x
click_at Form1 $((240 + 607)) $((2520 + 247))    # 確定安裝
wait_exit "$start_pid"
answer y                                         # the installer asks
answer Return                                    # and says it is done
for mark in ltix.ime qz4.dat; do
  [ -f "$c/WINDOWS/SYSTEM/$mark" ] || fail "no $mark in the system directory"
done

# 2. Start again: the method is there, so the course menu starts (minimised) and asks.
start_program start "${drives[@]}"
wait_exit "$last_pid"
wait_for MessageBox
import -window root "$work/question.png"
answer Return                                    # Yes, the default
wait_for "$menu"
for f in lxtyp/a.bmp lxtyp/add/Gp101.bmp lxtyp/vedio/wave/晶格.wav lxtyp/seekdisc.exe lxtyp/LATX1.jpg once.txt; do
  [ -f "$c/$f" ] || fail "the copy to the hard disk has no $f"
done
[ -z "$(window_of CopyProgress)" ] || fail "a copy window is left open"
running course || fail "the course menu is not running"
geometry_of "$menu"
menu_w=$win_w

# 3. 輸入法練習 opens the practice page; 字母使用 starts seekdisc, which finds the disc and starts
#    keydrill there.
click_at "$menu" $((3000 + 547)) $((6000 + 247))
wait_for "$practice"
wait_gone "$menu"
click_at "$practice" $((240 + 607)) $((1560 + 247))
wait_for Form58
poll "seekdisc to end" not running seekdisc
import -window root "$work/keydrill.png"

# 4. Back on the menu, 結束 ends the course menu; keydrill stays.
click_at "$practice" $((7800 + 607)) $((6240 + 247))
wait_for "$menu"
click_at "$menu" $((4320 + 547)) $((6000 + 247))
poll "the course menu to end" not running course
[ -n "$(window_of Form58)" ] || fail "keydrill went with the course menu"
kill "$(pid_of Form58)" 2>/dev/null || true

# 5. Start at twice the size: the course menu it starts is twice as wide as at the scale of this
#    screen, which is 1.
start_program start "${drives[@]}" --scale 2
wait_exit "$last_pid"
wait_for MessageBox
answer Return
wait_for "$menu"
geometry_of "$menu"
[ "$win_w" -eq $((2 * menu_w)) ] || fail "the course menu is $win_w pixels wide at scale 2, $menu_w at scale 1"
echo "launcher road: passed"
