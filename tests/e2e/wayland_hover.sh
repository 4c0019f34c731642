#!/usr/bin/env bash
# In a Wayland session with a pointer: weston nested in the check's X server,
# whose pointer becomes weston's seat, with XWayland.  The main window appears
# on the XWayland display, and hovering the Buffer Enabling ring there opens
# its popup, which asks to stand beside the ring: where its panel was laid out
# in the main window, moved as far as the photograph has moved since.
#
# Headless weston has no seat, so nothing could hover there.  Weston's own
# window manager places the popup wherever it likes, so what is checked is
# the place the popup asks for in its size hints.
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"
command -v weston >/dev/null || { echo "SKIP: weston is not installed" >&2; exit 77; }

outer=$DISPLAY
# X requests to XWayland are bounded: a server that dies or stalls fails the
# check instead of hanging it.
xw() { DISPLAY=$xwayland timeout 5 "$@"; }
pointer() { DISPLAY=$outer timeout 5 xdotool "$@"; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=rxline-e2e-$$
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --xwayland --no-config \
  --socket="$socket" --width=1024 --height=768 >"$artifacts/weston-nested.log" 2>&1 &
weston_pid=$!
app_pid=
# Weston takes XWayland down with it when it ends; only a weston that does not
# end on request is killed outright, and XWayland with it.
stop_weston() {
  kill "$weston_pid" 2>/dev/null || return 0
  for _ in $(seq 1 30); do
    kill -0 "$weston_pid" 2>/dev/null || return 0
    sleep 0.1
  done
  local xwayland_pid
  xwayland_pid=$(sed -n 's/.*Spawned Xwayland server, pid \([0-9]*\).*/\1/p' "$artifacts/weston-nested.log" | tail -n 1)
  kill -9 "$weston_pid" $xwayland_pid 2>/dev/null
}
on_exit "rm -rf '$runtime'"
on_exit stop_weston
on_exit 'kill $app_pid 2>/dev/null'

number=
for _ in $(seq 1 100); do
  number=$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$artifacts/weston-nested.log")
  [ -n "$number" ] && [ -S "$runtime/$socket" ] && break
  if ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "SKIP: weston could not start here: $(tail -3 "$artifacts/weston-nested.log")" >&2
    exit 77
  fi
  sleep 0.1
done
[ -n "$number" ] && [ -S "$runtime/$socket" ] ||
  fail "weston started no XWayland display: $(tail -5 "$artifacts/weston-nested.log")"
xwayland=:$number

DISPLAY=$xwayland XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket env -u QT_QPA_PLATFORM \
  "$program" >"$artifacts/wayland-hover-program.log" 2>&1 &
app_pid=$!

wait_xw_window() { DISPLAY=$xwayland wait_window "$@"; }

main=$(wait_xw_window '^Setup$') || fail "no main window on the XWayland display"
help=$(wait_xw_window '^Instructions for Settings utility$') || fail "no help window on the XWayland display"
cards=$(wait_xw_window 'Cards installed$') || fail "no installed-cards window on the XWayland display"
sleep 0.5

# Weston's seat takes the pointer when it enters weston's window from outside.
read -r WX WY < <(DISPLAY=$outer timeout 5 xwininfo -name 'Weston Compositor - screen0' |
  awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}')
[ -n "$WX" ] || fail "weston's window is not on the X display"
pointer mousemove 1275 1019
sleep 0.2

# The help and installed-cards windows stand where weston put them, perhaps
# over the rings: each is closed with its close box, the upper one first.
# Weston stacks a window it maps above those before, and the help window comes
# after the installed-cards window.  Weston draws the close box 14 pixels left of and above the client area's
# top-right corner; its frame takes a click there only once the pointer has
# moved within the window.
close_by_box() {
  client_geometry_xw "$1"
  pointer mousemove $((WX + X + W / 2)) $((WY + Y + H / 2))
  sleep 0.2
  pointer mousemove $((WX + X + W - 14)) $((WY + Y - 14))
  sleep 0.2
  pointer click 1
  for _ in $(seq 1 30); do
    if ! xw xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; then
      # The pointer leaves weston, so it hovers nothing the closed window
      # uncovers; weston fades that window out, and while it fades it still
      # takes the pointer.
      pointer mousemove 1275 1019
      sleep 1
      return 0
    fi
    sleep 0.1
  done
  DISPLAY=$outer screenshot wayland-hover-not-closed
  fail "window $1 did not close with its close box"
}
client_geometry_xw() { DISPLAY=$xwayland client_geometry "$1"; }
close_by_box "$help"
close_by_box "$cards"

# The places below are those of the window maximised, as the program shows
# it.  On a busy machine weston now and then maps it at its restored size and
# drops the state; it is then asked again, as a person would.
maximised() { xw xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED_HORZ; }
for _ in 1 2 3; do
  for _ in $(seq 1 20); do
    maximised && break 2
    sleep 0.1
  done
  xw wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
done
maximised || fail "weston does not maximise the main window"
sleep 0.5

# The photograph's corner and the menu bar's height, from the main window's
# own picture: the menu bar ends at the first white row, and the photograph
# is the first row of 590 non-white pixels below it.
xw import -window "$main" "$artifacts/wayland-main.png"
read -r MENU PX PY < <(python3 - "$artifacts/wayland-main.png" <<'PY'
import subprocess, sys
ppm = subprocess.run(["convert", sys.argv[1], "ppm:-"], check=True, capture_output=True).stdout
_, w, h, _, data = ppm.split(maxsplit=4)
w, h = int(w), int(h)
white = b"\xff\xff\xff"
menu = None
for y in range(h):
    row = data[3 * y * w:3 * (y + 1) * w]
    if menu is None:
        if row.count(white) == w:
            menu = y
        continue
    run = 0
    for x in range(w):
        run = run + 1 if row[3 * x:3 * x + 3] != white else 0
        if run >= 590:
            print(menu, x - run + 1, y)
            sys.exit(0)
sys.exit(1)
PY
) || fail "no photograph found in the main window"
client_geometry_xw "$main"
MX=$X MY=$Y

# The Buffer Enabling ring: 26 x 38 at (290, 22) of the photograph.
xw xdotool search --onlyvisible --name '^Buffer Enabling$' >/dev/null &&
  fail "the Buffer Enabling popup was open before its ring was hovered"
pointer mousemove $((WX + MX + PX + 290 + 13)) $((WY + MY + PY + 22 + 19))
popup=$(wait_xw_window '^Buffer Enabling$') || fail "hovering the Buffer Enabling ring opened nothing"
DISPLAY=$outer screenshot wayland-hover

# Its panel was laid out at (285, 222) of the central area, with the
# photograph at (166, 122): the popup asks for the photograph's place in the
# central area plus (119, 100), as a screen position.
hints=$(xw xprop -id "$popup" WM_NORMAL_HINTS)
requested=$(sed -n 's/.*user specified location: \(.*\)/\1/p' <<<"$hints")
expected="$((PX + 119)), $((PY - MENU + 100))"
[ "$requested" = "$expected" ] ||
  fail "the popup asks to stand at '$requested', not beside its ring at $expected: $hints"

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
echo "wayland_hover: ok"
