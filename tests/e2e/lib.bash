# Shared steps of the end-to-end scripts: a private X server, the programs' windows found by their
# window role (the form's name), real key and mouse events through xdotool, screenshots.

set -euo pipefail
: "${LX_BIN_DIR:?}" "${LX_DISC_DIR:?}"

# Re-run the calling script inside its own X server.
if [ -z "${LX_E2E_IN_XVFB:-}" ]; then
  exec env LX_E2E_IN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" "/tmp/e2e-failure-$(basename "$0" .sh).png" || true
  exit 1
}

# Waits for a condition: runs the command ($2...) until it succeeds, or fails naming what was
# awaited ($1) once the deadline passes (LX_E2E_DEADLINE seconds, 30 unless set; never under 20).
# A busy machine only makes the wait longer; it never decides the outcome.
poll() {
  local what="$1" deadline=$((SECONDS + ${LX_E2E_DEADLINE:-30}))
  shift
  [ "${LX_E2E_DEADLINE:-30}" -ge 20 ] || deadline=$((SECONDS + 20))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$what"
    sleep 0.1
  done
}

# Starts a program of the suite in the background; its pid is in $last_pid.
start_program() {
  "$LX_BIN_DIR/$1" "${@:2}" >"$work/$1.log" 2>&1 &
  last_pid=$!
  pids+=("$last_pid")
}

# The id of the viewable top-level window whose role is $1, or nothing.
window_of() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}'); do
    if xprop -id "$id" WM_WINDOW_ROLE 2>/dev/null | grep -q "= \"$1\"" &&
       xwininfo -id "$id" 2>/dev/null | grep -q "IsViewable"; then
      echo "$id"
      return 0
    fi
  done
  return 0
}

wait_for() {
  local i
  for i in $(seq 1 100); do
    [ -n "$(window_of "$1")" ] && return 0
    sleep 0.1
  done
  fail "no window $1"
}

wait_gone() {
  local i
  for i in $(seq 1 100); do
    [ -z "$(window_of "$1")" ] && return 0
    sleep 0.1
  done
  fail "window $1 still shown"
}

wait_exit() {
  local i
  for i in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  fail "program $1 did not end"
}

# Geometry of a window: sets win_x win_y win_w win_h.
geometry_of() {
  local info
  info="$(xwininfo -id "$(window_of "$1")")"
  win_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  win_y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  win_w=$(awk '/Width:/ {print $2}' <<<"$info")
  win_h=$(awk '/Height:/ {print $2}' <<<"$info")
}

# The screen position of a control's centre: window ($1), form ($2), control ($3, index $4).
# The client area lies below the menu bar, whose height $menu_h the caller measured.
centre_of() {
  local l t w h
  read -r l t w h < <("$LX_BIN_DIR/formgeom" "$2" "$3" ${4:+"$4"})
  geometry_of "$1"
  cx=$((win_x + l + w / 2))
  cy=$((win_y + menu_h + t + h / 2))
}

# Mean brightness (0..1) of a screen rectangle.
brightness() {
  import -window root -crop "$3x$4+$1+$2" "$work/crop.png"
  convert "$work/crop.png" -colorspace Gray -format "%[fx:mean]" info:
}

focus_window() {
  xdotool windowfocus --sync "$(window_of "$1")" 2>/dev/null || true
}

# Asks a window to close as a window manager's close button does (WM_DELETE_WINDOW): by its role
# ($1), or by its id with close_window_id.
close_window() { close_window_id "$(window_of "$1")"; }
close_window_id() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
d = x.XOpenDisplay(None)
w = int(sys.argv[1], 0)
e = ClientMessage(type=33, window=w, message_type=x.XInternAtom(d, b"WM_PROTOCOLS", 0), format=32)
e.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(d, w, 0, 0, ctypes.byref(e))
x.XFlush.argtypes = [ctypes.c_void_p]
x.XFlush(d)
PY
}

# The role under which a form whose name is not ASCII is found (its name percent-encoded).
role() { python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1]))' "$1"; }

# Clicks at a point of a form's client area given in twips ($2, $3), $4 pixels lower (a menu bar),
# on window $1 raised first (without a window manager there are no frames).
click_at() {
  xdotool windowraise "$(window_of "$1")"
  geometry_of "$1"
  xdotool mousemove $((win_x + $2 / 15)) $((win_y + $3 / 15 + ${4:-0})) click 1
}

# Answers the message box on screen with a key and waits until that box has gone (another may
# follow at once).
answer() {
  local id i
  wait_for MessageBox
  id="$(window_of MessageBox)"
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool key "$1"
  for i in $(seq 1 100); do
    xwininfo -id "$id" 2>/dev/null | grep -q IsViewable || return 0
    sleep 0.1
  done
  fail "the message box stayed"
}

# The text of the message box on screen (its window name), and the pid of the program that shows
# the window of a role.
box_text() { xprop -id "$(window_of MessageBox)" WM_NAME 2>/dev/null | sed 's/^[^"]*"//; s/"$//'; }
pid_of() { xprop -id "$(window_of "$1")" _NET_WM_PID | awk '{print $3}'; }

# Starts keydrill on the disc $1 and opens the first lesson (加) with the keyboard: Alt+F chooses
# group 1, then Space selects the focused option and Return confirms. Sets $pid and $menu_h.
open_first_lesson() {
  start_program keydrill --drive "e=$1" --drive "c=$work/c"
  pid=$last_pid
  wait_for Form58
  geometry_of Form58
  menu_h=$((win_h - 6720 / 15))
  focus_window Form58
  xdotool key alt+f
  wait_for Form59
  focus_window Form59
  xdotool key space Return
  wait_for Form1
}

# In the open first lesson, a typed "a" fills its box p01 (the box darkens).
expect_typing_fills_p01() {
  local l t w h x y before after
  read -r l t w h < <("$LX_BIN_DIR/formgeom" Form1 p01)
  geometry_of Form1
  x=$((win_x + l + 4)); y=$((win_y + menu_h + t + 4))
  before=$(brightness "$x" "$y" $((w - 8)) $((h - 8)))
  xdotool key a
  sleep 0.5
  after=$(brightness "$x" "$y" $((w - 8)) $((h - 8)))
  awk -v b="$before" -v a="$after" 'BEGIN { exit !(a < b - 0.02) }' || fail "p01 not filled by typing ($before -> $after)"
}

# Starts the probe window of the toolkit's controls at scale 1; what it writes goes to $probe_out.
# Sets the window's geometry (win_x, win_y, ...).
start_probe() {
  probe_out="$work/probe.out"
  "$LX_BIN_DIR/mouseprobe" --scale 1 >"$probe_out" 2>"$work/probe.err" &
  pids+=("$!")
  wait_for Probe
  sleep 0.5
  geometry_of Probe
}
