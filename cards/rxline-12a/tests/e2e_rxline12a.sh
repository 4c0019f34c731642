#!/usr/bin/env bash
# The RX-LINE-12A(Q) program as a person meets it: the menu categories in
# order, a blue ring's popup without a panel, and a calibration run started,
# watched, stopped, failed on a dead card and resumed with Retry.
source "$(dirname "$0")/../../../tests/e2e/lib/session.bash"
ensure_display "$@"
start_session

# Menus and list drop-downs are windows with the program's name too; the main
# window is the one as wide as the photograph at least.
main_window() {
  local id
  for _ in $(seq 1 100); do
    for id in $(xdotool search --onlyvisible --name '^Setup$' 2>/dev/null); do
      client_geometry "$id" 2>/dev/null || continue
      if [ "$W" -ge 600 ]; then echo "$id"; return 0; fi
    done
    sleep 0.1
  done
  return 1
}
main=$(main_window) || fail "no main window"
help=$(wait_window '^Instructions for Settings utility$' 50) || fail "help window did not appear"
close_window "$help"
wait_gone '^Instructions for Settings utility$' || fail "help window did not close"
screenshot main-window

# Each category's first entry opens its own popup: the menu bar reads
# File, Settings, Calibration, Options, Help from the left.
open_nth_menu() {  # steps right from File, then takes the first entry
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt+f
  sleep 0.3
  for _ in $(seq 1 "$1"); do xdotool key Right; sleep 0.2; done
  xdotool key Return
}
expect_window_from_menu() {  # steps title
  open_nth_menu "$1"
  local id
  id=$(wait_window "$2" 30) || fail "menu $1 steps right of File did not open $2"
  close_window "$id"
  wait_gone "$2" || fail "$2 did not close"
}
expect_window_from_menu 1 '^Input Range$'
expect_window_from_menu 2 '^Channel Calibration$'
expect_window_from_menu 3 '^Analog Inputs$'
expect_window_from_menu 4 '^Instructions for Settings utility$'

# Hovering the counter/timer ring: a popup without a panel, 194 x 141 outside,
# at the board image's left and 38 pixels below its bottom, Done focused.
client_geometry "$main"
frame_extents "$main"
board_left=$(((W + FL + FR - 600) / 2))
board_top=$(((H + FT + FB - 418) / 2))
board_point "$main" 478 168
xdotool mousemove "$PX" "$PY"
counter=$(wait_window '^Counter/Timer$' 30) || fail "hovering the counter/timer ring opened nothing"
sleep 0.3
screenshot counter-hover
client_geometry "$counter"
frame_extents "$counter"
[ $((W + FL + FR))x$((H + FT + FB)) = 194x141 ] || fail "popup outer size $((W + FL + FR))x$((H + FT + FB))"
[ $((X - FL)),$((Y - FT)) = "$board_left,$((board_top + 418 + 38))" ] ||
  fail "popup at $((X - FL)),$((Y - FT)), board at $board_left,$board_top"
xdotool key space
wait_gone '^Counter/Timer$' || fail "space did not press Done"
xdotool mousemove 5 1000

# The second ring of the inputs group opens the group's one popup.
board_point "$main" 220 150
xdotool mousemove "$PX" "$PY"
wait_window '^Analog Inputs$' 30 >/dev/null || fail "the second inputs ring opened nothing"
xdotool mousemove 5 1000
wait_gone '^Analog Inputs$' || fail "inputs popup stayed after the pointer left"

# A click on the red ring pins its popup with the calibration list.
board_point "$main" 374 276
xdotool mousemove "$PX" "$PY"
calib=$(wait_window '^Channel Calibration$' 30) || fail "hovering the red ring opened nothing"
xdotool click 1
xdotool mousemove 5 1000
sleep 0.3
client_geometry "$calib"
cx=$X cy=$Y
press() { xdotool mousemove $((cx + $1)) $((cy + $2)) click 1; sleep 0.2; }
run_button() { press 45 70; }
dead_card_button() { press 308 70; }

# Reads item N of the calibration list through the clipboard, as a person
# copies a reading.  Each pass rewrites the shown item and drops a selection
# made just before it, so a copy that missed is made again.
item() {
  local line
  press 130 38
  for _ in $(seq 1 8); do xdotool key Up; done
  for _ in $(seq 1 "$1"); do xdotool key Down; done
  sleep 0.2
  for _ in 1 2 3 4 5; do
    printf '' | xclip -selection clipboard
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    line=$(xclip -o -selection clipboard 2>/dev/null || true)
    if [[ "$line" == "Channel $1"$'\t'* ]]; then echo "$line"; return 0; fi
  done
  echo "$line"
}

# The channels settle one after another, 0.3 s each: early in the run the
# first is read while the last is still settling; later every one is read.
run_button
sleep 0.4
last=$(item 7)
first=$(item 0)
screenshot calibration-running
[ "$last" = $'Channel 7\tsettling' ] || fail "last channel early in the run: $last"
[[ "$first" == $'Channel 0\toffset +3 LSB, gain -0.12 %, sample '* ]] || fail "first channel early in the run: $first"
sleep 2.5
for channel in $(seq 0 7); do
  line=$(item "$channel")
  [[ "$line" == "Channel $channel"$'\toffset '* ]] || fail "channel $channel after a second: $line"
done
first=$(item 0); sleep 0.5; second=$(item 0)
[ "$first" != "$second" ] || fail "readings did not go on: $first"

run_button   # Stop
sleep 0.3
first=$(item 0); sleep 0.6; second=$(item 0)
[ "$first" = "$second" ] || fail "readings went on after Stop: $first / $second"

# A dead card: the failure box, and Retry resumes the run.
run_button
sleep 0.5
dead_card_button
box=$(wait_window '^Total A/D failure$' 30) || fail "no failure box for a dead card"
screenshot total-failure
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
# Cancel is the default; the focus steps back to Retry, and Space presses it.
xdotool key --clearmodifiers shift+Tab space
wait_gone '^Total A/D failure$' || fail "Retry did not close the failure box"
sleep 0.5
first=$(item 0); sleep 0.5; second=$(item 0)
[[ "$first" == *offset* ]] || fail "no reading after Retry: $first"
[ "$first" != "$second" ] || fail "the run did not resume after Retry"
xdotool search --onlyvisible --name '^Total A/D failure$' >/dev/null 2>&1 && fail "failure box came back"

# Closing the main window in the middle of the run ends the program cleanly.
close_window "$main"
wait_exit || fail "exit code $?"
echo "rxline-12a: ok"
