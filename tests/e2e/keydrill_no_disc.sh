#!/usr/bin/env bash
# Without a course disc keydrill asks for it; Cancel ends the program before any window shows.
source "$(dirname "$0")/lib.bash"

mkdir -p "$work/empty"
start_program keydrill --drive "e=$work/empty" --drive "c=$work/c"
pid=$last_pid
wait_for MessageBox
[ -z "$(window_of Form58)" ] || fail "the group chooser showed without a disc"
# Retry finds nothing and asks again; then the disc arrives and Retry finds it.
answer Return
wait_for MessageBox
cp "$LX_DISC_DIR/晶格課程.exe" "$work/empty/晶格課程.exe"
focus_window MessageBox
xdotool key Return
wait_for Form58
kill "$pid"

# Cancel ends the program.
rm "$work/empty/晶格課程.exe"
start_program keydrill --drive "e=$work/empty" --drive "c=$work/c"
pid=$last_pid
wait_for MessageBox
focus_window MessageBox
xdotool key Escape
wait_exit "$pid"
echo "keydrill without disc: passed"
