#!/usr/bin/env bash
# Each popup's drop-down list keeps showing the entry of its jumper drawing,
# however the focus comes back to it: from the main window, after the popup
# was closed and opened again, by tabbing through the popup, and through
# rapid changes between all the windows.  The shown entry and the drawing are
# compared with what was picked through crops of the screen.
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"
start_session

main_window_alone

# In the popup's client area: the list (inside its frame, left of the arrow)
# and the jumper drawing, both where the panel lays them out.
list_crop() { crop "$1" "$2" "$(($3 + 4))" "$(($4 + 4))" "$(($5 - 26))" 13; }
ben_list() { list_crop "$1" "$ben" 15 35 106; }
ben_drawing() { crop "$1" "$ben" 137 25 18 43; }
ien_list() { list_crop "$1" "$ien" 13 21 133; }
ien_drawing() { crop "$1" "$ien" 174 28 34 18; }
expect_ben_enabled() {
  ben_list ben-list-now
  ben_drawing ben-drawing-now
  same_crop ben-drawing-now ben-drawing-picked || fail "$1: the drawing left BEN"
  same_crop ben-list-now ben-list-picked || fail "$1: the list no longer shows Always Enabled"
}
expect_ien_enabled() {
  ien_list ien-list-now
  ien_drawing ien-drawing-now
  same_crop ien-drawing-now ien-drawing-picked || fail "$1: the IEN drawing changed"
  same_crop ien-list-now ien-list-picked || fail "$1: the list no longer shows Enabled"
}
# Opens a popup pinned, from the Settings menu.
open_from_menu() {
  choose_from_menu "$main" alt+s "$1"
  wait_window "$2" 30 || fail "the Settings menu did not open $2"
  sleep 0.4
}

# Buffer Enabling: the list starts at the first entry, then "Always
# Enabled" is picked and the drawing goes to BEN.
ben=$(open_from_menu b '^Buffer Enabling$')
ben_list ben-list-first
ben_drawing ben-drawing-first
pick_next_entry "$ben" 15 35
ben_list ben-list-picked
ben_drawing ben-drawing-picked
same_crop ben-list-picked ben-list-first && fail "picking Always Enabled did not change the list"
same_crop ben-drawing-picked ben-drawing-first && fail "picking Always Enabled did not move the drawing"
screenshot ben-always-enabled

# Clicking the main window, then the popup's title bar.
client_geometry "$main"
xdotool mousemove $((X + 20)) $((Y + H - 20)) click 1
sleep 0.3
client_geometry "$ben"
xdotool mousemove $((X + W / 2)) $((Y - 8)) click 1
sleep 0.4
expect_ben_enabled "main window, then the popup's title bar"

# Tabbing out of the list and back into it.
xdotool key Tab
sleep 0.2
xdotool key shift+Tab
sleep 0.4
expect_ben_enabled "tabbing back into the list"

# Interrupt Enable, "Enabled" picked.
ien=$(open_from_menu i '^Interrupt Enable$')
ien_drawing ien-drawing-first
pick_next_entry "$ien" 13 21
ien_list ien-list-picked
ien_drawing ien-drawing-picked
same_crop ien-drawing-picked ien-drawing-first && fail "picking Enabled did not close the drawing"

# Rapid changes between the main window, both popups and the support windows.
choose_from_menu "$main" alt+h t
tech=$(wait_window '^Technical Support$' 30) || fail "no technical support window"
for _ in 1 2 3 4 5; do
  for window in "$main" "$ben" "$tech" "$ien" "$ben" "$main" "$ien"; do
    xdotool windowactivate "$window" >/dev/null 2>&1 || true
  done
done
sleep 0.5
client_geometry "$ien"
xdotool mousemove $((X + W / 2)) $((Y - 8)) click 1
sleep 0.3
client_geometry "$ben"
xdotool mousemove $((X + W / 2)) $((Y - 8)) click 1
sleep 0.4
expect_ben_enabled "rapid focus changes"
expect_ien_enabled "rapid focus changes"
screenshot lists-after-focus-changes

# Closing with the close box, hovering the ring again (above where the popup
# stands) and moving into the popup.
close_window "$ben"
wait_gone '^Buffer Enabling$' || fail "close box did not close the popup"
board_point "$main" 303 25
xdotool mousemove "$PX" "$PY"
ben=$(wait_window '^Buffer Enabling$' 30) || fail "hovering the BEN ring again opened nothing"
client_geometry "$ben"
xdotool mousemove $((X + W / 2)) $((Y + H - 60))
sleep 0.5
expect_ben_enabled "closed, hovered again and entered"

close_window "$main"
wait_exit || fail "exit code $?"
echo "list and drawing: ok"
