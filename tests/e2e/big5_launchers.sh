#!/usr/bin/env bash
# A copy of the disc whose names are stored as Big5 bytes, from Start on: Start finds the input
# method and starts the course menu, whose first run copies the data folder to drive c and shows
# the menu; from its practice page seekdisc finds the disc and starts keydrill, and the handbook
# opens on its cover. No message box anywhere but the course menu's question and the handbook's
# screen notice.
source "$(dirname "$0")/lib.bash"

disc="$work/big5"
c="$work/c"
"$LX_BIN_DIR/big5disc" "$LX_DISC_DIR" "$disc" || fail "cannot make the Big5 copy"
mkdir -p "$c/WINDOWS/SYSTEM"
touch "$c/WINDOWS/SYSTEM/ltix.ime"
drives=(--drive "e=$disc" --drive "c=$c")
menu="$(role 晶格介紹)"
practice="$(role 晶格練習)"
menu_h=0

# The menu comes when the copy is over, which on a busy machine takes a while; no message comes
# before it.
menu_after_copy() {
  [ -z "$(window_of MessageBox)" ] || fail "a message box during the copy: $(box_text)"
  shown "$menu"
}

# 1. Start: the method is there, so the course menu starts and asks; Yes copies the data folder.
start_program start "${drives[@]}"
wait_exit "$last_pid"
answer Return
poll_long "the menu after the copy" menu_after_copy
no_box "$menu" "the course menu"
for f in lxtyp/a.bmp lxtyp/add/Gp101.bmp lxtyp/seekdisc.exe lxtyp/LATX1.jpg lxtyp/P15bmp/matching.dat once.txt; do
  [ -f "$c/$f" ] || fail "the copy to the hard disk has no $f"
done
# The folder copies and the file-by-file copy reached drive c with every name, however it is
# stored there.
python3 - "$disc" "$c" <<'PY' || fail "the copy to the hard disk is not whole"
import os, sys
disc, c = (os.fsencode(a) for a in sys.argv[1:])
def name(b):
    for enc in ("utf-8", "big5"):
        try: return b.decode(enc).lower()
        except UnicodeDecodeError: pass
    return b.decode("latin-1").lower()
def listing(top):
    out = set()
    for root, _, files in os.walk(top):
        rel = os.path.relpath(root, top)
        parts = [] if rel == b"." else [name(p) for p in rel.split(b"/")]
        out.update("/".join(parts + [name(f)]) for f in files)
    return out
have = listing(os.path.join(c, b"lxtyp"))
want = {"p15bmp/" + f for f in listing(os.path.join(disc, b"lxtyp", b"p15bmp"))}
want |= {"速成聲音/" + f for f in listing(os.path.join(disc, b"lxtyp", "速成聲音".encode("big5")))}
want |= {"vedio/wave/晶格.wav", "vedio/wave/一字多~1.wav", "晶格輸入法 手冊.exe"}
lost = sorted(want - have)
if lost or len(want) < 50:
    print("missing on drive c:", len(lost), "of", len(want), lost[:5], file=sys.stderr)
    sys.exit(1)
PY

# 2. 輸入法練習, then 字母使用: seekdisc finds the disc and starts keydrill there.
click_at "$menu" $((3000 + 547)) $((6000 + 247))
wait_for "$practice"
no_box "$practice" "the practice page"
click_at "$practice" $((240 + 607)) $((1560 + 247))
wait_for Form58
no_box Form58 "seekdisc and keydrill"
kill "$(pid_of Form58)" 2>/dev/null || true
wait_gone Form58

# 3. 使用手冊: the screen notice, then the handbook on its cover.
click_at "$practice" $((240 + 607)) $((120 + 247))
answer Return
wait_for Form1
no_box Form1 "the handbook"
geometry_of Form1
darker_than 0.45 $((win_x + 150)) $((win_y + 200)) 300 200 || fail "the handbook does not open on its cover ($seen)"
kill "$(pid_of Form1)" 2>/dev/null || true
echo "Big5 disc from Start: passed"
