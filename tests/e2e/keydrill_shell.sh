#!/usr/bin/env bash
# keydrill's choosers, help window and end commands driven by real keys and clicks.
source "$(dirname "$0")/lib.bash"

start_program keydrill --drive "e=$LX_DISC_DIR" --drive "c=$work/c"
pid=$last_pid
wait_for Form58
geometry_of Form58
menu_h=$((win_h - 6720 / 15))
[ "$menu_h" -gt 5 ] && [ "$menu_h" -lt 60 ] || fail "menu bar height $menu_h"

# The menu's access key opens the second group and hides the group chooser.
focus_window Form58
xdotool key alt+s
wait_for Form60
wait_gone Form58
xdotool key alt+g
wait_for Form58
wait_gone Form60

# A click on 第一組 and 確   定 by mouse.
centre_of Form58 Form58 Option1
xdotool mousemove "$cx" "$cy" click 1
centre_of Form58 Form58 Command1
xdotool mousemove "$cx" "$cy" click 1
wait_for Form59
wait_gone Form58

# The help window beside the chooser; its button closes it.
focus_window Form59
xdotool key alt+h
wait_for Form62
focus_window Form62
xdotool key Return
wait_gone Form62
[ -n "$(window_of Form59)" ] || fail "the chooser went with the help window"

# 完[&E] ends the program.
focus_window Form59
xdotool key alt+e
wait_exit "$pid"
echo "keydrill shell: passed"
