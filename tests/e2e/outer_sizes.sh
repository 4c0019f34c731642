#!/usr/bin/env bash
# Outer sizes and places under a window manager, on a 1024x768 screen: the
# popups are 194 wide outside, with the main window maximised; the restored
# main window is 831x645 outside and centred by that size, with the
# photograph centred on that size; the photograph is centred on the window's
# present outer size after restoring and maximising again; the help window is
# centred over the main window at its first showing.
export RXLINE_E2E_SCREEN=1024x768x24
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"
start_session

# Top-left corner of the photograph on the screen: sets BX BY.  The
# photograph is the one large non-white area of the main window's client
# area below the title line.
photo_corner() {
  client_geometry "$1"
  local trimmed
  import -window root -crop "${W}x$((H - 60))+${X}+$((Y + 60))" +repage "$artifacts/client-area.png"
  trimmed=$(convert "$artifacts/client-area.png" -fuzz 3% -trim -format '%w %h %X %Y' info:)
  read -r TW TH BX BY <<<"$trimmed"
  [ "$TW" = 600 ] && [ "$TH" = 418 ] || fail "no photograph found in the main window ($trimmed)"
  BX=$((X + ${BX#+})) BY=$((Y + 60 + ${BY#+}))
}

main=$(wait_window '^Setup$') || fail "no main window"
help=$(wait_window '^Instructions for Settings utility$' 50) || fail "help window did not appear"
sleep 0.3

# The help window's first showing is centred over the maximised main window.
outer_geometry "$main"
main_cx=$((2 * OX + OW)) main_cy=$((2 * OY + OH))
outer_geometry "$help"
[ $((2 * OX + OW - main_cx)) -ge -1 ] && [ $((2 * OX + OW - main_cx)) -le 1 ] &&
  [ $((2 * OY + OH - main_cy)) -ge -1 ] && [ $((2 * OY + OH - main_cy)) -le 1 ] ||
  fail "help window at ${OX},${OY} ${OW}x${OH} is not centred over the main window"
close_window "$help"
wait_gone '^Instructions for Settings utility$' || fail "help window did not close"
pci=$(wait_window 'Cards installed$') && close_window "$pci"
wait_gone 'Cards installed$' || fail "installed-cards window did not close"
sleep 0.3

# Maximised: the photograph's place is the reference for the client area's
# top (below the menu bar) from here on.
outer_geometry "$main"
[ "$OW" = 1024 ] && [ "$OH" = 768 ] || fail "maximised main window is ${OW}x${OH} outside"
photo_corner "$main"
start_bx=$BX start_by=$BY
client_geometry "$main"
[ $((BX - X)) = 212 ] || fail "photograph at x $((BX - X)) of the maximised window, not 212"
central_offset=$((BY - 175 - Y))   # the menu bar's height

# A popup opened now is 194 wide outside, and no narrower can it be made.
choose_from_menu "$main" alt+s b
ben=$(wait_window '^Buffer Enabling$' 30) || fail "the Settings menu did not open Buffer Enabling"
sleep 0.3
outer_geometry "$ben"
[ "$OW" = 194 ] || fail "Buffer Enabling is $OW wide outside, not 194"
xdotool windowsize "$ben" 100 "$H"
sleep 0.5
outer_geometry "$ben"
[ "$OW" = 194 ] || fail "Buffer Enabling could be made $OW wide outside"
close_window "$ben"
wait_gone '^Buffer Enabling$' || fail "the popup did not close"

# Restored: 831x645 outside, centred on the screen by that size, with the
# photograph where the centring puts it for that size.
wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
sleep 1
outer_geometry "$main"
[ "$OW" = 831 ] && [ "$OH" = 645 ] || fail "restored main window is ${OW}x${OH} outside, not 831x645"
[ "$OX" = $(((1024 - 831) / 2)) ] && [ "$OY" = $(((768 - 645) / 2)) ] ||
  fail "restored main window stands at ${OX},${OY}, not centred"
screenshot restored
photo_corner "$main"
client_geometry "$main"
[ $((BX - X)) = $(((831 - 600) / 2)) ] && [ $((BY - Y - central_offset)) = $(((645 - 418) / 2)) ] ||
  fail "photograph at $((BX - X)),$((BY - Y - central_offset)) of the restored window, not 115,113"

# Maximised again: the photograph is back where it started.
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
sleep 1
screenshot remaximised
photo_corner "$main"
client_geometry "$main"
[ "$BX" = "$start_bx" ] && [ "$BY" = "$start_by" ] ||
  fail "photograph at $((BX - X)),$((BY - Y - central_offset)) after restoring and maximising, not 212,175"

close_window "$main"
wait_exit || fail "exit code $?"
echo "outer sizes: ok"
