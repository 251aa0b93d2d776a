# Shared steps of the end-to-end scripts: a private X server, the programs' windows found by their
# window role (the form's name), real key and mouse events through xdotool, screenshots.

set -euo pipefail
: "${LX_BIN_DIR:?}" "${LX_DISC_DIR:?}"

# Nothing of the desktop the script is started from reaches its programs: they get the script's
# own X server (below), no Wayland display, no session bus but one the script starts itself
# (LX_E2E_IN_DBUS), and none of the desktop's settings for Qt programs.
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_IM_MODULE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
  QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME LXTYP_DRIVES LXTYP_CWD \
  LXTYP_WINDOW_STYLE LXTYP_SCALE
[ -n "${LX_E2E_IN_DBUS:-}" ] || unset DBUS_SESSION_BUS_ADDRESS
work="$(mktemp -d)"
export XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
mkdir -p "$XDG_RUNTIME_DIR" "$work/logs" && chmod 700 "$XDG_RUNTIME_DIR"
# Every program of the script carries this mark in its environment, the programs they start too:
# none outlives the script, and none of another script running at the same time is taken for one
# of this script's.
export LX_E2E_WORK="$work"
ours() { grep -qzxF "LX_E2E_WORK=$work" "/proc/$1/environ" 2>/dev/null; }
pids=()
x_server="" x_display=""
failure_dir="/tmp/e2e-failure-$(basename "$0" .sh)"

# What a failed run leaves for whoever looks into it: the screen, and the output of every program
# the script started (those they started in turn write into their starter's), printed and kept in
# $failure_dir.
keep_failure() {
  local f
  rm -rf "$failure_dir"
  mkdir -p "$failure_dir"
  if [ -n "$x_display" ]; then
    import -window root "$failure_dir/screen.png" 2>/dev/null || echo "(no screenshot: the X server did not give one)" >&2
  fi
  for f in "$work"/logs/* "$work"/*.log "$work"/*.out "$work"/*.err; do
    [ -f "$f" ] || continue
    cp "$f" "$failure_dir/"
    echo "---- $(basename "$f") ----" >&2
    tail -n 200 "$f" >&2
  done
  echo "(screen and programs' output kept in $failure_dir)" >&2
}
# Ends every process that carries this script's mark, and then the X server.
cleanup() {
  local status=$? e p
  [ "$status" -eq 0 ] || keep_failure
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for e in /proc/[0-9]*/environ; do
    p=${e#/proc/} p=${p%/environ}
    [ "$p" != $$ ] && [ "$p" != "$x_server" ] && ours "$p" && kill "$p" 2>/dev/null || true
  done
  if [ -n "$x_server" ]; then
    kill "$x_server" 2>/dev/null || true
    wait "$x_server" 2>/dev/null || true
  fi
  rm -rf "$work" 2>/dev/null || true
  return "$status"
}
trap cleanup EXIT
# Stopped from outside (a test's timeout, Ctrl+C), it cleans up all the same.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The script's own X server, of the size LX_E2E_SCREEN (1024x768x24 unless set; its width and
# height are screen_w and screen_h). Xvfb chooses a free display number itself and writes it once
# it takes connections (-displayfd), so scripts started together never race for a number. It
# takes only clients with this script's cookie, none over TCP, and it never resets: by default an
# X server resets when its last client goes, and drops a client whose connection is being set up
# at that moment, such as the program that Start or seekdisc started just as they end.
IFS=x read -r screen_w screen_h _ <<<"${LX_E2E_SCREEN:-1024x768x24}"
start_x_server() {
  local cookie display
  export XAUTHORITY="$work/Xauthority"
  cookie="$(mcookie)"
  touch "$XAUTHORITY"
  # The server takes every cookie of its file, whatever display it is filed under.
  xauth -q -f "$XAUTHORITY" add :0 . "$cookie"
  mkfifo "$work/display"
  Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp -noreset -auth "$XAUTHORITY" \
    3>"$work/display" >"$work/logs/Xvfb.log" 2>&1 &
  x_server=$!
  read -r -t 60 display <"$work/display" || true
  [ -n "$display" ] || fail "the X server did not start"
  xauth -q -f "$XAUTHORITY" add ":$display" . "$cookie"
  export DISPLAY=":$display"
  x_display=$DISPLAY
}
start_x_server

# Waits for a condition: runs the command ($2...) until it succeeds, or fails naming what was
# awaited ($1) once the deadline passes (LX_E2E_DEADLINE seconds, 30 unless set; never under 20).
# A busy machine only makes the wait longer; it never decides the outcome. A predicate may leave
# what it last saw in $seen, which the failure reports.
poll() {
  local what="$1" limit="${LX_E2E_DEADLINE:-30}" start=$SECONDS
  shift
  [ "$limit" -ge 20 ] || limit=20
  seen=""
  until "$@"; do
    [ $((SECONDS - start)) -lt "$limit" ] || fail "waited ${limit} s for $what${seen:+ (last seen: $seen)}"
    sleep 0.1
  done
}
seen=""
# The same for what takes long on any machine (a copy of many files): three times the deadline.
poll_long() { LX_E2E_DEADLINE=$((3 * ${LX_E2E_DEADLINE:-30})) poll "$@"; }

# The opposite of a predicate, for poll: not shown ...
not() { ! "$@"; }

# Starts a program of the suite in the background, its output in a log of its own (what the
# programs it starts write goes there too); its pid is in $last_pid.
start_program() {
  "$LX_BIN_DIR/$1" "${@:2}" >"$work/logs/$1.${#pids[@]}.log" 2>&1 &
  last_pid=$!
  pids+=("$last_pid")
}

# The id of the first viewable top-level window whose property $1 matches the pattern $2, or
# nothing; the window of a role (its form's name); a menu dropped down or popped up.
window_with() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk '/^ +0x/ {print $1}'); do
    if xprop -id "$id" "$1" 2>/dev/null | grep -q -- "$2" && viewable "$id"; then
      echo "$id"
      return 0
    fi
  done
  return 0
}
window_of() { window_with WM_WINDOW_ROLE "= \"$1\"\$"; }
menu_open() { [ -n "$(window_with _NET_WM_WINDOW_TYPE "_NET_WM_WINDOW_TYPE_[A-Z_]*MENU")" ]; }

# Predicates for poll. A window of a role on screen, or none, or the window of an id; a process
# ended, or a program of this script's running; a file there, or holding a whole line.
viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
shown() { [ -n "$(window_of "$1")" ]; }
gone() { [ -z "$(window_of "$1")" ]; }
ended() { ! kill -0 "$1" 2>/dev/null; }
running() {
  local p
  for p in $(pgrep -f "$LX_BIN_DIR/$1"); do ours "$p" && return 0; done
  return 1
}
has_file() { [ -f "$1" ]; }
has_line() { grep -qxF -- "$2" "$1" 2>/dev/null; }
# A message box on screen whose text (its window name) is $1.
box_says() { seen="$(box_text)"; [ "$seen" = "$1" ]; }

wait_for() { poll "the window $1" shown "$1"; }
wait_gone() { poll "the window $1 to go" gone "$1"; }
wait_exit() { poll "program $1 to end" ended "$1"; }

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

# A screenshot, a measure or a comparison that fails is a failure of the script, never a "no" of
# the predicate it serves: a wait would otherwise pass, or a check hold, without anything seen.
# In a command substitution fail ends only the substitution, so its caller ends the script too
# (`|| exit 1`; the message is out already).

# The screen rectangle X Y W H ($2..$5) captured into the picture file $1. It has to lie on the
# screen: import keeps quiet about a rectangle that runs off it, and gives what lies on it.
grab() {
  [ "$2" -ge 0 ] && [ "$3" -ge 0 ] && [ "$4" -gt 0 ] && [ "$5" -gt 0 ] &&
    [ $(($2 + $4)) -le "$screen_w" ] && [ $(($3 + $5)) -le "$screen_h" ] ||
    fail "the rectangle $4x$5+$2+$3 is not on the screen (${screen_w}x$screen_h)"
  rm -f "$1"
  import -window root -crop "$4x$5+$2+$3" +repage "$1" || fail "no screenshot of the rectangle $4x$5+$2+$3"
}
# What ImageMagick's convert prints about a picture ($1) and the options after it.
measure() {
  local out
  out="$(convert "$@" info:)" && [ -n "$out" ] || fail "cannot measure $1"
  echo "$out"
}
# Whether two picture files are the same pixel for pixel. compare says 0 the same, 1 different, 2
# an error (a file that is not there); pictures of two sizes are an error too (compare would look
# for the smaller inside the larger). The count of differing pixels goes to $seen.
pictures_same() {
  local out status=0 sizes
  sizes="$(identify -format '%wx%h ' "$1" "$2" 2>&1)" || fail "cannot compare $1 with $2: $sizes"
  read -r -a sizes <<<"$sizes"
  [ "${sizes[0]}" = "${sizes[1]}" ] || fail "cannot compare $1 (${sizes[0]}) with $2 (${sizes[1]}): not of one size"
  out="$(compare -metric AE "$1" "$2" null: 2>&1)" || status=$?
  seen="$out pixels differ"
  case $status in
    0) return 0 ;;
    1) return 1 ;;
    *) fail "cannot compare $1 with $2: $out" ;;
  esac
}

# Mean brightness (0..1) of a screen rectangle.
brightness() {
  grab "$work/crop.png" "$@"
  measure "$work/crop.png" -colorspace Gray -format "%[fx:mean]"
}
# Predicate: the mean brightness of the screen rectangle X Y W H ($2..$5) is below $1.
darker_than() {
  seen="$(brightness "$2" "$3" "$4" "$5")" || exit 1
  awk -v b="$seen" -v l="$1" 'BEGIN { exit !(b < l) }'
}
# Whether the screen rectangle X Y W H ($1..$4) holds a pixel darker than $5 (0..1, 0.5 unless
# given): ink of a text or a picture.
ink_in() {
  local dark
  grab "$work/ink.png" "$1" "$2" "$3" "$4"
  dark="$(measure "$work/ink.png" -colorspace Gray -format "%[fx:minima.intensity < ${5:-0.5} ? 1 : 0]")" || exit 1
  [ "$dark" = 1 ]
}
# A level a little below a brightness measured before, which a change of picture passes.
dimmer() { awk -v b="$1" 'BEGIN { print b - 0.02 }'; }

# The colour "r,g,b" of a pixel of a form's client area ($1), given in pixels ($2, $3); and the
# predicate that it is "r,g,b" ($4).
pixel() {
  geometry_of "$1"
  grab "$work/pixel.png" $((win_x + $2)) $((win_y + $3)) 1 1
  measure "$work/pixel.png" -format "%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]"
}
pixel_is() { seen="$(pixel "$1" "$2" "$3")" || exit 1; [ "$seen" = "$4" ]; }

# The screen rectangle X Y W H ($2..$5) kept in the picture file $1; and the predicates that the
# rectangle shows the same as, or other than, a picture kept before ($1).
snap() { grab "$@"; }
same_as() {
  snap "$work/now.png" "$2" "$3" "$4" "$5"
  pictures_same "$1" "$work/now.png"
}
differs_from() { not same_as "$@"; }

# Whether the program of the window of role $1 has handled the input given to it so far and
# painted what that changed: two round trips of the window manager's ping through its event queue.
handled() {
  local id
  id="$(window_of "$1")"
  [ -n "$id" ] && x11 ping "$id"
}
# For checks that something does not happen: the program has handled its input, and then what
# its handlers left for its event loop (a second round trip runs behind those).
settle() {
  poll "the program of $1 to handle its input" handled "$1"
  poll "the program of $1 to run what its input left" handled "$1"
}

# Ends a run of clicks, so that the next press at the pointer is a click of its own rather than
# the second of a double click: the toolkit forgets the last press once the pointer has moved
# further from it than a double click may, and the window of role $1 has handled that move.
part_clicks() {
  local x y
  eval "$(xdotool getmouselocation --shell)"
  x=$X y=$Y
  xdotool mousemove --sync $((x + 40)) $((y + 40))
  poll "the move that parts two clicks handled" handled "$1"
  xdotool mousemove --sync "$x" "$y"
}
# No message box is on screen once the program of window $1 has settled; $2 says where.
no_box() {
  settle "$1"
  [ -z "$(window_of MessageBox)" ] || fail "a message box in $2: $(box_text)"
}

# Gives window $1 the keyboard focus and waits until it has it.
has_focus() {
  local id
  id="$(window_of "$1")"
  [ -n "$id" ] || return 1
  xdotool windowfocus "$id" 2>/dev/null || true
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$((id))" ]
}
focus_window() { poll "the focus on $1" has_focus "$1"; }

# Requests to the X server that no tool at hand makes. What a window manager sends a window ($2):
# ping, which succeeds once the program has answered twice (the second answer comes after it
# painted what its input before the first changed), or close (WM_DELETE_WINDOW), as its close
# button does. And bind, which gives the keysym $2 a key of its own for good.
x11() {
  python3 - "$1" "$2" <<'PY'
import ctypes, select, sys, time
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XPending.argtypes = [ctypes.c_void_p]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x.XConnectionNumber.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]
d = x.XOpenDisplay(None)
mode, w = sys.argv[1], int(sys.argv[2], 0)
if mode == "bind":
    low, high, per = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
    x.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
    x.XDisplayKeycodes(d, ctypes.byref(low), ctypes.byref(high))
    x.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
    x.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.c_void_p]
    keys = x.XGetKeyboardMapping(d, low.value, high.value - low.value + 1, ctypes.byref(per))
    syms = {code: [keys[(code - low.value) * per.value + k] for k in range(per.value)]
            for code in range(low.value, high.value + 1)}
    if not any(w in s for s in syms.values()):
        free = max(code for code, s in syms.items() if not any(s))
        x.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
        x.XChangeKeyboardMapping(d, free, 2, (ctypes.c_ulong * 2)(w, w), 1)
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XSync(d, 0)
    sys.exit(0)
protocols = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
def send(kind, tag=0):
    e = ClientMessage(type=33, window=w, message_type=protocols, format=32)
    e.data[0] = x.XInternAtom(d, kind, 0)
    e.data[2] = w
    e.data[3] = tag
    x.XSendEvent(d, w, 0, 0, ctypes.byref(e))
    x.XFlush(d)
if mode == "close":
    send(b"WM_DELETE_WINDOW")
    sys.exit(0)
# The answer to a ping goes to the root window.
x.XSelectInput(d, x.XDefaultRootWindow(d), (1 << 17) | (1 << 19))
ping = x.XInternAtom(d, b"_NET_WM_PING", 0)
def answered(tag):
    end = time.monotonic() + 2
    while True:
        while x.XPending(d):
            e = ClientMessage()
            x.XNextEvent(d, ctypes.byref(e))
            if e.type == 33 and e.message_type == protocols and e.data[0] == ping and e.data[3] == tag:
                return True
        left = end - time.monotonic()
        if left <= 0:
            return False
        select.select([x.XConnectionNumber(d)], [], [], left)
for tag in (1, 2):
    send(b"_NET_WM_PING", tag)
    if not answered(tag):
        sys.exit(1)
PY
}
close_window() { x11 close "$(window_of "$1")"; }
close_window_id() { x11 close "$1"; }

# Types a character the keyboard lacks. The key it gets stays bound to it: xdotool's own way,
# which binds a key only while it types, lets a slow program read the key after it went back.
type_char() {
  local code
  code=$(python3 -c 'import sys; print(ord(sys.argv[1]))' "$1")
  x11 bind $((0x1000000 + code))
  xdotool key "$(printf 'U%04X' "$code")"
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
  local id
  wait_for MessageBox
  id="$(window_of MessageBox)"
  focus_window MessageBox
  xdotool key "$1"
  poll "the message box to go after $1" not viewable "$id"
}

# The text of the message box on screen (its window name), and the pid of the program that shows
# the window of a role.
box_text() { xprop -id "$(window_of MessageBox)" WM_NAME 2>/dev/null | sed 's/^[^"]*"//; s/"$//'; }
pid_of() { xprop -id "$(window_of "$1")" _NET_WM_PID | awk '{print $3}'; }

# Waits for the window of a role, and for its program to have painted it.
wait_ready() {
  wait_for "$1"
  poll "the window $1 painted" handled "$1"
}

# Drags with the left button from one screen point to another ($2..$5) over the window of role
# $1: pressed, moved a little, moved to the end, released, each step handled before the next.
drag() {
  xdotool mousemove "$2" "$3" mousedown 1
  poll "the press starting a drag handled" handled "$1"
  xdotool mousemove $(($2 - 10)) $(($3 + 5))
  poll "the first move of a drag handled" handled "$1"
  xdotool mousemove "$4" "$5"
  poll "a drag's move to its end handled" handled "$1"
  xdotool mouseup 1
}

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
  wait_ready Form1
}

# In the open first lesson, a typed "a" fills its box p01 (the box darkens).
expect_typing_fills_p01() {
  local l t w h x y before
  read -r l t w h < <("$LX_BIN_DIR/formgeom" Form1 p01)
  geometry_of Form1
  x=$((win_x + l + 4)); y=$((win_y + menu_h + t + 4))
  before=$(brightness "$x" "$y" $((w - 8)) $((h - 8)))
  xdotool key a
  poll "p01 filled by typing (darker than $before)" darker_than "$(dimmer "$before")" "$x" "$y" $((w - 8)) $((h - 8))
}

# Starts the probe window of the toolkit's controls at scale 1; what it writes goes to $probe_out.
# Sets the window's geometry (win_x, win_y, ...).
start_probe() {
  probe_out="$work/probe.out"
  "$LX_BIN_DIR/mouseprobe" --scale 1 >"$probe_out" 2>"$work/probe.err" &
  pids+=("$!")
  wait_ready Probe
  geometry_of Probe
}
