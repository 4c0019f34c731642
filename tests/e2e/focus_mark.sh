#!/usr/bin/env bash
# The keyboard focus shows where it is.  A click activates the main window
# with the focus on no ring, so Space and Enter open nothing; the first Tab
# goes to the first ring of the layout and marks it, and the mark goes and
# comes back with the focus as another window is activated and left.
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"
start_session

main=$(wait_window '^Setup$') || fail "no main window"
close_help_window

# Activated by a click on the photograph, away from the rings.
board_point "$main" 100 300
xdotool mousemove "$PX" "$PY" click 1
sleep 0.3
xdotool key space Return
sleep 0.5
for title in 'Interrupt Enable' 'Buffer Enabling'; do
  xdotool search --onlyvisible --name "^$title\$" >/dev/null && fail "Space or Enter opened $title"
done
xdotool mousemove 5 1000

# The strip of the photograph with the three rings, in client coordinates.
board_point "$main" 170 5
strip=("$main" $((PX - X)) $((PY - Y)) 330 70)
crop strip-idle "${strip[@]}"
xdotool key Tab
sleep 0.3
crop strip-first "${strip[@]}"
same_crop strip-idle strip-first && fail "the first Tab showed no focus mark"

# Another window takes the focus, and the mark goes; back, it comes again.
cards=$(wait_window 'Cards installed$') || fail "no installed-cards window"
xdotool windowactivate --sync "$cards" >/dev/null 2>&1 || true
sleep 0.5
crop strip-away "${strip[@]}"
same_crop strip-idle strip-away || fail "the focus mark stayed when another window took the focus"
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
sleep 0.5
crop strip-back "${strip[@]}"
same_crop strip-first strip-back || fail "the focus mark did not come back with the focus"

close_window "$main"
wait_exit || fail "exit code $?"
echo "focus_mark: ok"
