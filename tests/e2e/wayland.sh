#!/usr/bin/env bash
# In a Wayland session (headless weston with XWayland) the program runs on the
# X display XWayland provides, where window positions and the pointer's
# screen position hold: its main window is on that display and hovering a
# ring opens the popup beside the ring.  With no X display it runs on Wayland
# and says once on standard error that the compositor may place its windows.
source "$(dirname "$0")/lib/session.bash"

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=rxline-e2e-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --xwayland \
  --socket="$socket" --width=1280 --height=1024 >"$artifacts/weston.log" 2>&1 &
weston_pid=$!
trap 'kill $app_pid $weston_pid 2>/dev/null || true; rm -rf "$runtime"' EXIT
app_pid=

for _ in $(seq 1 100); do
  number=$(sed -n 's/.*xserver listening on display :\([0-9]*\).*/\1/p' "$artifacts/weston.log")
  [ -n "$number" ] && [ -S "$runtime/$socket" ] && break
  sleep 0.1
done
[ -n "$number" ] || fail "weston started no XWayland display: $(tail -5 "$artifacts/weston.log")"
export DISPLAY=:$number XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket
unset QT_QPA_PLATFORM

"$program" >"$artifacts/wayland-program.log" 2>&1 &
app_pid=$!
main=$(wait_window '^Setup$' 150) || fail "no main window on the XWayland display"
help=$(wait_window '^Instructions for Settings utility$' 50) || fail "no help window on the XWayland display"
# The help window stands over the middle of the board; Start hides it and
# opens the tour's popup, which Done closes again.
xdotool windowactivate --sync "$help" >/dev/null 2>&1 || xdotool windowfocus --sync "$help"
xdotool key --window "$help" Return
tour=$(wait_window '^Buffer Enabling$' 30) || fail "Start opened no popup"
client_geometry "$tour"
xdotool mousemove $((X + W - 35)) $((Y + H - 31)) click 1
wait_gone '^Buffer Enabling$' || fail "Done did not close the tour's popup"

board_point "$main" 205 30
ring_x=$PX ring_y=$PY
xdotool mousemove "$ring_x" "$ring_y"
popup=$(wait_window '^Interrupt Enable$' 30) || fail "hovering a ring on the XWayland display opened nothing"
client_geometry "$popup"
# Beside the ring: the popup is laid out next to its panel's place on the
# board, within a few hundred pixels of the ring, not in a corner the
# compositor chose.
dx=$((X > ring_x ? X - ring_x : ring_x - X))
dy=$((Y > ring_y ? Y - ring_y : ring_y - Y))
[ "$dx" -lt 400 ] && [ "$dy" -lt 400 ] ||
  fail "popup at $X,$Y is not beside its ring at $ring_x,$ring_y"
grep -q 'Wayland' "$artifacts/wayland-program.log" && fail "said it runs on Wayland while on XWayland"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# Without an X display: Wayland, and the one line about window placement.
env -u DISPLAY "$program" >"$artifacts/wayland-only.log" 2>&1 &
app_pid=$!
sleep 3
kill -0 "$app_pid" 2>/dev/null || fail "did not keep running on Wayland: $(cat "$artifacts/wayland-only.log")"
lines=$(grep -c 'Wayland' "$artifacts/wayland-only.log" || true)
[ "$lines" -eq 1 ] || fail "said $lines times that it runs on Wayland: $(cat "$artifacts/wayland-only.log")"
echo "wayland: ok"
