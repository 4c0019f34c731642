#!/usr/bin/env bash
# Two monitors side by side on one X screen.  With the main window on the
# second, a ring's popup opens on the second, beside its ring, and is kept
# within that monitor's area, not the primary one's.
RXLINE_E2E_SCREEN=2560x1024x24
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"
start_window_manager
xrandr --setmonitor LEFT 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor RIGHT 1280/338x1024/270+1280+0 none >/dev/null
[ "$(xrandr --listmonitors | head -n 1)" = "Monitors: 2" ] || fail "the X server made no second monitor"
start_program

main=$(wait_window '^Setup$') || fail "no main window"
close_help_window

# Restores the main window at X,Y and hovers the Buffer Enabling ring: sets
# RX RY (the ring's centre) and the popup's outer rectangle.
hover_at() {
  xdotool mousemove 5 1000
  sleep 0.3
  wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
  wmctrl -i -r "$main" -e "0,$1,-1,-1"
  sleep 0.7
  board_point "$main" 303 41
  RX=$PX RY=$PY
  xdotool mousemove "$RX" "$RY"
  popup=$(wait_window '^Buffer Enabling$' 30) || fail "hovering the ring at $RX,$RY opened nothing"
  sleep 0.3
  outer_geometry "$popup"
}

# Wholly on the second monitor: the popup opens there, beside its ring.
hover_at 1500,100
screenshot second-monitor
[ "$RX" -ge 1280 ] || fail "the ring stands at $RX, not on the second monitor"
[ "$OX" -ge 1280 ] && [ $((OX + OW)) -le 2560 ] || fail "the popup opened at $OX, $OW wide, off the second monitor"
dx=$((RX - OX)) dy=$((OY - RY))
[ "${dx#-}" -le 250 ] && [ "${dy#-}" -le 250 ] || fail "the popup stands $dx, $dy from its ring"

# The ring near the second monitor's left edge: the popup, which would reach
# onto the first, is kept on the second.
hover_at 930,100
screenshot monitor-edge
[ "$RX" -ge 1280 ] || fail "the ring stands at $RX, not on the second monitor"
# The window, moved just as it is shown again, may keep its one-pixel border
# on the first monitor.
[ "$OX" -ge 1279 ] && [ "$OX" -le 1280 ] || fail "the popup stands at $OX, not against the second monitor's left edge"

xdotool mousemove 5 1000
close_window "$main"
wait_exit || fail "exit code $?"
echo "two_monitors: ok"
