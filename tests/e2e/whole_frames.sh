#!/usr/bin/env bash
# Maximise and restore, twenty times, while a frame grabber reads the screen
# as fast as it can: a frame may show the photograph at its old place or at
# its new one, but always whole.  Without a compositor the X server shows a
# window that changes with its old contents until the program repaints, the
# photograph cut off: the grabber counts those apart from the torn frames,
# which show pixels the program drew beside unpainted or stale ones.  The
# program is held against a bare Qt program doing the same (a maximised main
# window with a menu bar and the photograph centred in a label, restored to
# the program's size): no more torn and no more broken frames than it,
# beyond the spread that chance gives, at 1280 x 1024 and at 1024 x 768.
source "$(dirname "$0")/lib/session.bash"
if [ ! -x "${RXLINE_BARE_PROGRAM:-}" ] || [ ! -x "${RXLINE_FRAME_WATCH:-}" ]; then
  echo "whole_frames: skipped, no bare program was built to hold the program against"
  exit 77
fi
# A round that fails is run once more: the window manager's own steps give a
# frame the grabber cannot tell from a torn one now and then, for either
# program, where a fault of the program's gives torn frames in every round.
if [ -z "${RXLINE_E2E_SCREEN:-}" ]; then
  for screen in 1280x1024x24 1024x768x24; do
    RXLINE_E2E_SCREEN=$screen bash "$0" "$@" || RXLINE_E2E_SCREEN=$screen bash "$0" "$@" || exit 1
  done
  exit 0
fi
ensure_display "$@"
start_window_manager
temp_dir
size=${RXLINE_E2E_SCREEN%x*}

# Runs a program, leaves it its main window alone and toggles that between
# maximised and restored twenty times under the frame grabber: prints the
# grabber's report.
frames_of() {
  local name=$1 pid id
  shift
  "$@" >"$artifacts/frames-$name.log" 2>&1 &
  pid=$!
  on_exit "kill $pid 2>/dev/null"
  main=$(wait_window '^Setup$') || fail "$name: no main window"
  wait_window '^Instructions for Settings utility$' 50 >/dev/null || fail "$name: help window did not appear"
  for id in $(wmctrl -l | awk '$4 != "Setup" || NF > 4 {print $1}'); do
    wmctrl -i -c "$id"
  done
  # The pointer rests on the empty end of the maximised window's menu bar,
  # where it opens no popup, and off the restored window.
  xdotool mousemove $((${size%x*} - 5)) 30
  sleep 1
  mkdir -p "$artifacts/frames-$name-$size"
  "$RXLINE_FRAME_WATCH" "$main" "$artifacts/frames-$name-$size" >"$TEMP_DIR/$name" &
  local watch=$!
  sleep 0.3
  for _ in $(seq 1 20); do
    wmctrl -i -r "$main" -b toggle,maximized_vert,maximized_horz
    sleep 0.6
  done
  kill -TERM "$watch"
  wait "$watch" || fail "$name: the frame grabber failed"
  wmctrl -i -c "$main"
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$name: still running after its main window was closed"
  cat "$TEMP_DIR/$name"
}

frames_of bare "$RXLINE_BARE_PROGRAM" >"$TEMP_DIR/bare.report"
frames_of program "$program" >"$TEMP_DIR/program.report"
sed "s/^/$size bare: /" "$TEMP_DIR/bare.report"
sed "s/^/$size program: /" "$TEMP_DIR/program.report"
# Which grab falls into the few ms before a repaint is chance: the same
# program's count of broken frames spreads by up to four between runs.  In
# about one run of five, the window manager's own moves and resizes of its
# frame and the window show a frame the grabber cannot tell from a torn one,
# for either program; so one torn frame more than the bare program passes,
# two do not (the photograph moved in its own paint gave two to four).
count() { awk -v what="$2" '/^frames/ {for (i = 1; i < NF; ++i) if ($i == what) print $(i + 1)}' "$1"; }
bare_torn=$(count "$TEMP_DIR/bare.report" torn) ours_torn=$(count "$TEMP_DIR/program.report" torn)
bare=$(count "$TEMP_DIR/bare.report" broken) ours=$(count "$TEMP_DIR/program.report" broken)
[ "$ours_torn" -le $((bare_torn + 1)) ] || fail "at $size the program showed $ours_torn torn frames, the bare program $bare_torn"
[ "$ours" -le $((bare + 5)) ] || fail "at $size the program showed $ours broken frames, the bare program $bare"
echo "whole_frames $size: ok, $ours broken frames ($ours_torn torn) against the bare program's $bare ($bare_torn torn)"
