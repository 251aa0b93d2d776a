#!/usr/bin/env bash
# Real X clicks on the toolkit's own controls (the probe window writes what each control gets):
# quick double clicks on a push button and a check box are two clicks each, on an option button
# and a label a click and a double click; a right button held on a control while the left clicks
# keeps its release for that control.
source "$(dirname "$0")/lib.bash"

start_probe
# A point of the client area in pixels (no window manager: no frame, and the probe has no menu).
at() { xdotool mousemove --sync $((win_x + $1)) $((win_y + $2)); }
double() {
  at "$1" "$2"
  xdotool click --repeat 2 --delay 80 1
  part_clicks Probe
}

double 60 30     # Command1
double 60 85     # Check1
double 60 125    # Option1
double 250 165   # Label1
# Right held on the tile, a left click meanwhile (elsewhere on the tile), the right released.
at 230 40
xdotool mousedown 3
poll "the probe to handle the right press" handled Probe
at 260 80
xdotool click 1
poll "the probe to handle the left click" handled Probe
xdotool mouseup 3
part_clicks Probe
# Ten quick clicks on the button, in pairs the window system reports as double clicks.
at 60 30
xdotool click --repeat 10 --delay 80 1

expected="click Command1
click Command1
check 1
check 0
option click
option dblclick
label click
label dblclick
tile down 2
tile down 1
tile up 1
tile up 2
$(for i in $(seq 1 10); do echo "click Command1"; done)"
# Once the probe has written as many lines as expected and handled all the clicks, it is done.
all_written() { seen="$(wc -l <"$probe_out") lines"; [ "${seen% lines}" -ge "$(wc -l <<<"$expected")" ]; }
poll "the probe to write what every click did" all_written
settle Probe
if [ "$(cat "$probe_out")" != "$expected" ]; then
  diff <(echo "$expected") "$probe_out" >&2 || true
  fail "the probe got other events than expected"
fi
echo "mouse buttons: every press and release went where it belongs"
