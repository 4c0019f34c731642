#!/usr/bin/env bash
# The support windows: the installed-cards list opens at its first line, Close
# has the focus in the installed-cards and technical-support windows (Space
# closes them), nothing is built before the photograph has been drawn, and a
# listing of thousands of cards costs one pass over the device folder.
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"
openbox >/dev/null 2>&1 &
on_exit "kill $! 2>/dev/null"
sleep 0.5

temp_dir
tree=$TEMP_DIR
# Cards named 0000:BB:DD.F by number, each an RX-LINE-77 at its own I/O base.
make_cards() {
  local count=$1 n name
  for ((n = 0; n < count; n++)); do
    printf -v name '0000:%02x:%02x.%x' $((n / 256)) $((n / 8 % 32)) $((n % 8))
    mkdir "$tree/$name"
    printf '0x1f3c\n' >"$tree/$name/vendor"
    printf '0x0770\n' >"$tree/$name/device"
    printf '0x%016x 0x%016x 0x%016x\n' $((0x1000 + 32 * n)) $((0x101f + 32 * n)) 0x40101 >"$tree/$name/resource"
  done
}
export TELLUX_SYSFS_PCI=$tree

# Three cards, six lines: more than the list shows at once.  Its first line
# is in view however the window manager's timing falls, run after run.
make_cards 3
for run in 1 2 3; do
  start_program
  pci=$(wait_window 'Cards installed$') || fail "installed-cards window did not appear"
  sleep 0.5
  client_geometry "$pci"
  crop "list-opened-$run" "$pci" 4 4 $((W - 24)) $((H - 40))
  # Ctrl+Home in the list brings its first line into view.
  xdotool mousemove $((X + 40)) $((Y + 20)) click 1 key ctrl+Home
  sleep 0.3
  crop "list-at-top-$run" "$pci" 4 4 $((W - 24)) $((H - 40))
  same_crop "list-opened-$run" "list-at-top-$run" || fail "run $run: the list did not open at its first line"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
done

# Space in a freshly shown installed-cards or technical-support window
# presses Close.
start_program
pci=$(wait_window 'Cards installed$') || fail "installed-cards window did not appear"
main=$(wait_window '^Setup$') || fail "no main window"
help=$(wait_window '^Instructions for Settings utility$' 50) || fail "help window did not appear"
close_window "$help"
wait_gone '^Instructions for Settings utility$' || fail "help window did not close"
xdotool windowactivate --sync "$pci" >/dev/null 2>&1 || true
xdotool key space
wait_gone 'Cards installed$' || fail "Space did not close the installed-cards window"
choose_from_menu "$main" alt+h t
tech=$(wait_window '^Technical Support$' 30) || fail "Help menu did not show technical support"
xdotool windowactivate --sync "$tech" >/dev/null 2>&1 || true
xdotool key space
wait_gone '^Technical Support$' || fail "Space did not close the technical-support window"
close_window "$main"
wait_exit || fail "exit code $?"

# Four thousand cards: the photograph is on screen before the support
# windows are built, and the listing is done long before a listing that read
# the device folder once per card would be.
rm -rf "${tree:?}"/*
make_cards 4000
start_program
main=$(wait_window '^Setup$') || fail "no main window"
for _ in $(seq 1 300); do
  xdotool search --onlyvisible --name 'Cards installed$' >/dev/null 2>&1 && break
  # The photograph's middle, where the card is dark green, never black.
  client_geometry "$main"
  pixel=$(import -window root -crop "1x1+$((X + W / 2))+$((Y + H / 2))" +repage -format '%[hex:p{0,0}]' info:)
  [ "${pixel:0:6}" != 000000 ] || fail "the support windows were built before the photograph was drawn"
  sleep 0.1
done
pci=$(wait_window 'Cards installed$' 300) || fail "the listing of 4000 cards took more than half a minute"
client_geometry "$pci"
# A window of thousands of lines may still be laying out its text when it
# shows: copy until the clipboard holds it.
text=
for _ in $(seq 1 20); do
  xdotool windowactivate --sync "$pci" >/dev/null 2>&1 || true
  xdotool mousemove $((X + 40)) $((Y + 20)) click 1
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  text=$(xclip -o -selection clipboard 2>/dev/null) && [ -n "$text" ] && break
done
lines=$(tr -d '\r' <<<"$text" | wc -l)
[ "$lines" -ge 7999 ] || fail "the listing holds $lines lines, not 8000"
close_window "$main"
wait_exit || fail "exit code $?"
echo "support windows: ok"
