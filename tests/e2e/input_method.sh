#!/usr/bin/env bash
# A real input method, IBus with its CangJie table, composes a character in a text box of the
# toolkit: while composing, the composition shows in the box and nothing reaches the program;
# the character it commits becomes the box's text.
if [ -z "${LX_E2E_IN_DBUS:-}" ]; then
  exec env LX_E2E_IN_DBUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.bash"

export HOME="$work/home" GSETTINGS_BACKEND=memory QT_IM_MODULE=ibus
mkdir -p "$HOME"
ibus-daemon --replace --panel disable --config=/usr/libexec/ibus-memconf >"$work/ibus.log" 2>&1 &
pids+=("$!")
for i in $(seq 1 100); do
  ibus list-engine 2>/dev/null | grep -q "table:cangjie5" && break
  sleep 0.1
done
ibus list-engine 2>/dev/null | grep -q "table:cangjie5" || fail "IBus offers no CangJie table"

start_probe
box() { import -window root -crop "160x30+$((win_x + 10))+$((win_y + 200))" +repage "$work/$1.png"; }
differs() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" != "0" ]; }

xdotool mousemove --sync $((win_x + 50)) $((win_y + 215)) click 1   # Text1 takes the focus
sleep 0.3
ibus engine table:cangjie5 || fail "IBus did not take the CangJie table"
sleep 0.3
box before
xdotool key a             # 日 in CangJie, still being composed
sleep 0.7
box composing
differs before composing || fail "the composition does not show in the box"
grep -q "^text" "$probe_out" && fail "composed text reached the program before it was committed"
xdotool key space         # commits the first candidate
sleep 0.7
box committed
grep -qx "text 日" "$probe_out" || { cat "$probe_out" >&2; fail "the committed character is not the box's text"; }
differs composing committed || fail "the composition's mark stayed after the commit"
ibus exit >/dev/null 2>&1 || true
echo "input method: composed in the box, committed as its text"
