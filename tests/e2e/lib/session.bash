# Shared by the end-to-end checks: a real X server with a window manager, the
# program started in it, and small helpers that fail loudly.
# Usage: source this file, then `start_session`; the program path is $1 of the check.

set -euo pipefail

program=$1
artifacts=${RXLINE_E2E_ARTIFACTS:-$(dirname "$program")/../e2e-artifacts}
mkdir -p "$artifacts"

fail() {
  echo "FAIL: $*" >&2
  print_program_state >&2
  exit 1
}

# What the screen and the program show when a check fails while the program
# runs: the windows, the active one, and where the main thread waits, so that
# a program that stopped answering shows what it waits on.
print_program_state() {
  [ -n "${app_pid:-}" ] && kill -0 "$app_pid" 2>/dev/null || return 0
  local window
  echo "visible windows (the active one: $(xdotool getactivewindow 2>/dev/null || echo none)):"
  for window in $(timeout 5 xdotool search --onlyvisible --name . 2>/dev/null); do
    echo "  $window $(xdotool getwindowname "$window" 2>/dev/null)"
  done
  command -v gdb >/dev/null || return 0
  echo "the program's main thread:"
  timeout 30 gdb -p "$app_pid" -batch -ex bt 2>/dev/null | grep '^#' | head -n 20 || true
}

# The program runs on the X server these checks start, whatever platform the
# caller's environment names.
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Clean-up steps run in reverse order when the check ends, however it ends;
# one trap serves them all, so no step replaces another's.
cleanups=()
on_exit() { cleanups=("$1" "${cleanups[@]}"); }
run_cleanups() {
  local step
  for step in "${cleanups[@]}"; do eval "$step" || true; done
}
trap run_cleanups EXIT

# A temporary folder removed when the check ends: sets TEMP_DIR.
temp_dir() {
  TEMP_DIR=$(mktemp -d)
  on_exit "rm -rf '$TEMP_DIR'"
}

# Re-runs the calling script inside xvfb-run unless a display is already there;
# RXLINE_E2E_SCREEN sets the screen (default 1280x1024x24).
ensure_display() {
  if [ -z "${RXLINE_E2E_INSIDE:-}" ]; then
    # The server is kept as it is when its last client leaves: a reset then
    # takes long enough under load that a window manager started meanwhile
    # is refused the display.
    RXLINE_E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 ${RXLINE_E2E_SCREEN:-1280x1024x24} -noreset" bash "$0" "$@"
  fi
}

start_session() {
  start_window_manager
  start_program "$@"
}

start_window_manager() {
  openbox >"$artifacts/openbox.log" 2>&1 &
  wm_pid=$!
  on_exit "kill $wm_pid 2>/dev/null"
  # A window mapped while the window manager is still starting is never
  # managed and stays unseen, whatever the program; wait until it answers.
  for _ in $(seq 1 50); do
    wmctrl -m >/dev/null 2>&1 && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "the window manager did not start: $(cat "$artifacts/openbox.log")"
}

# Starts the program (again) with the given arguments: sets app_pid.  A check
# may set e2e_xft_dpi to give the program a screen of that density; the
# resource is set once the window manager holds the server open, since an X
# server with no client left resets and forgets its resources.
start_program() {
  if [ -n "${e2e_xft_dpi:-}" ]; then
    echo "Xft.dpi: $e2e_xft_dpi" | xrdb -nocpp -merge
  fi
  "$program" "$@" >"$artifacts/program.log" 2>&1 &
  app_pid=$!
  on_exit "kill $app_pid 2>/dev/null"
}

# Starts a private accessibility bus and waits until its registry answers.
# The program's accessibility bridge asks the registry with its main thread
# waiting, for up to 25 s, so a registry still starting would freeze the
# program under test; on a desktop the registry runs before any program.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$artifacts/at-spi.log" 2>&1 &
  on_exit "kill $! 2>/dev/null"
  for _ in $(seq 1 50); do
    timeout 10 /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' \
      >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  fail "the accessibility registry never answered"
}

# Prints the id of the first visible window whose title matches the regex.
# Each look is bounded, so a stalled X server fails the check, not hangs it.
wait_window() {
  local pattern=$1 tries=${2:-100} id
  for _ in $(seq 1 "$tries"); do
    id=$(timeout 5 xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  return 1
}

wait_gone() {
  local pattern=$1
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

screenshot() { import -window root "$artifacts/$1.png"; }

# Waits for the main window and closes the help and installed-cards windows
# that come up with it: sets main to the main window's id.
main_window_alone() {
  local pci
  main=$(wait_window '^Setup$') || fail "no main window"
  close_help_window
  pci=$(wait_window 'Cards installed$') && close_window "$pci"
  sleep 0.3
}

# Activates a window until it is the active one: a window of the program that
# comes up at that moment may take the activation, and the keystrokes meant
# for this one with it.
activate_window() {
  for _ in 1 2 3 4 5; do
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
}

# Alt+F4 through the window manager, as a person closes a window from its
# title bar.
close_window() {
  activate_window "$1"
  xdotool key --clearmodifiers alt+F4
}

# Closes the main window ($main) and waits for the program to end.  A window
# of the program coming up at that moment may take the keystroke instead, so
# it is sent again while the program still runs.
close_main_and_wait_exit() {
  local tries
  for tries in 1 2 3; do
    close_window "$main"
    for _ in $(seq 1 30); do
      kill -0 "$app_pid" 2>/dev/null || break 2
      sleep 0.1
    done
  done
  wait_exit
}

wait_exit() {
  local code
  for _ in $(seq 1 50); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid" && code=0 || code=$?
      return "$code"
    fi
    sleep 0.1
  done
  fail "program still running"
}

# Absolute position and size of a window's client area: sets X Y W H.
client_geometry() {
  local info
  info=$(timeout 5 xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  W=$(awk '/Width:/ {print $2}' <<<"$info")
  H=$(awk '/Height:/ {print $2}' <<<"$info")
}

# Closes the help window that opens by itself after the start; the close is
# sent again while the window stays, as a window of the program may still
# take the activation between the help window's and the keystroke.
close_help_window() {
  local help
  help=$(wait_window '^Instructions for Settings utility$' 50) || fail "help window did not appear"
  for _ in 1 2 3; do
    close_window "$help"
    wait_gone '^Instructions for Settings utility$' && return 0
  done
  fail "help window stayed"
}

# Outer rectangle of a window, its frame included: sets OX OY OW OH.
outer_geometry() {
  client_geometry "$1"
  frame_extents "$1"
  OX=$((X - FL)) OY=$((Y - FT)) OW=$((W + FL + FR)) OH=$((H + FT + FB))
}

# Frame extents the window manager put around a window: sets FL FR FT FB.
frame_extents() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r FL FR FT FB <<<"${extents:-0,0,0,0}"
}

# Screen point of a spot given in the photograph's coordinates.  The photograph
# is centred on the main window's outer size; the central area starts below
# the menu bar, whose height is estimated (the rings are larger than the error).
board_point() {
  local main=$1 px=$2 py=$3 menubar=${RXLINE_MENUBAR_HEIGHT:-20}
  client_geometry "$main"
  frame_extents "$main"
  local outer_w=$((W + FL + FR)) outer_h=$((H + FT + FB))
  PX=$((X + (outer_w - 600) / 2 + px))
  PY=$((Y + menubar + (outer_h - 418) / 2 + py))
}

# Where a popup's outer rectangle stands from the spot of its ring given in
# the photograph's coordinates: prints "DX DY".
popup_offset() {  # main-window popup x y
  board_point "$1" "$3" "$4"
  outer_geometry "$2"
  echo "$((OX - PX)) $((OY - PY))"
}

# Chooses a menu entry of a window from the keyboard: its menu's Alt key,
# then the entry's mnemonic.
choose_from_menu() {
  activate_window "$1"
  xdotool key --clearmodifiers "$2"
  sleep 0.3
  xdotool key "$3"
}

# Opens a popup's list with a click at (X, Y) of its client area and takes
# the entry below the shown one.
pick_next_entry() {
  client_geometry "$1"
  xdotool mousemove $((X + $2 + 40)) $((Y + $3 + 10)) click 1
  sleep 0.4
  xdotool key Down Return
  sleep 0.4
}

# Saves a part of the screen, given in a window's client coordinates.
crop() {
  local name=$1 window=$2 x=$3 y=$4 w=$5 h=$6
  client_geometry "$window"
  import -window root -crop "${w}x${h}+$((X + x))+$((Y + y))" +repage "$artifacts/$name.png"
}

# Succeeds when two saved crops show the same picture; slight shading, as of
# a hovered or focused control, is no difference.
same_crop() {
  local differing
  differing=$(compare -fuzz 10% -metric AE "$artifacts/$1.png" "$artifacts/$2.png" null: 2>&1 || true)
  [ "$differing" = 0 ]
}
