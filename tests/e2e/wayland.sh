#!/usr/bin/env bash
# In a Wayland session (headless weston with XWayland) the program runs on the
# X display XWayland provides: its main window and, once it has painted, the
# help window appear on that display, and it does not say it runs on Wayland.
# With no X display it runs on Wayland and says once on standard error that
# the compositor may place its windows.
#
# Headless weston has no seat, so no pointer can be moved there and the
# rings cannot be hovered; XWayland also falls over when asked for a pointer
# it does not have, so nothing here sends it input; wayland_hover.sh hovers
# them under a weston that has a seat.
source "$(dirname "$0")/lib/session.bash"

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=rxline-e2e-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --xwayland \
  --socket="$socket" --width=1280 --height=1024 >"$artifacts/weston.log" 2>&1 &
weston_pid=$!
on_exit 'kill $app_pid $weston_pid 2>/dev/null'
on_exit "rm -rf '$runtime'"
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
wait_window '^Setup$' 150 >/dev/null || fail "no main window on the XWayland display"
wait_window '^Instructions for Settings utility$' 50 >/dev/null || fail "no help window on the XWayland display"
grep -q '^rxline-setup: running on Wayland' "$artifacts/wayland-program.log" && fail "said it runs on Wayland while on XWayland"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# Without an X display: Wayland, and the one line about window placement.
env -u DISPLAY "$program" >"$artifacts/wayland-only.log" 2>&1 &
app_pid=$!
sleep 3
kill -0 "$app_pid" 2>/dev/null || fail "did not keep running on Wayland: $(cat "$artifacts/wayland-only.log")"
lines=$(grep -c '^rxline-setup: running on Wayland' "$artifacts/wayland-only.log" || true)
[ "$lines" -eq 1 ] || fail "said $lines times that it runs on Wayland: $(cat "$artifacts/wayland-only.log")"
echo "wayland: ok"
