#!/usr/bin/env bash
# Popups a slow pointer can reach, beside their rings wherever the window is.
# From each ring the pointer walks to its popup one pixel every 20 ms: the
# popup stays open on the way and is pinned once entered.  Leaving a ring
# away from its popup closes the popup at once.  Restored and moved, the
# window's popups stand from their rings as in the maximised window.
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"
start_session

main=$(wait_window '^Setup$') || fail "no main window"
close_help_window

# The rings' centres in the photograph, with the titles of their popups.
rings=("205 30 Interrupt Enable" "468 40 Interrupt Enable" "303 41 Buffer Enabling")

park() { xdotool mousemove 5 1000; sleep 0.3; }

# Hovers a ring and waits for its popup: sets RX RY (the ring's centre) and popup.
hover_ring() {
  board_point "$main" "$1" "$2"
  RX=$PX RY=$PY
  xdotool mousemove "$RX" "$RY"
  popup=$(wait_window "^$3\$" 30) || fail "hovering the ring at $1,$2 opened nothing"
}

# Walks the pointer from where it is to X2 Y2, one pixel per step, Delay
# seconds apart, in one run of xdotool.
walk() {
  local x=$1 y=$2 x2=$3 y2=$4 delay=$5 steps=()
  while [ "$x" -ne "$x2" ] || [ "$y" -ne "$y2" ]; do
    x=$((x + (x2 > x) - (x2 < x)))
    y=$((y + (y2 > y) - (y2 < y)))
    steps+=(mousemove "$x" "$y" sleep "$delay")
  done
  xdotool "${steps[@]}"
}

is_open() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

for ring in "${rings[@]}"; do
  read -r bx by title <<<"$ring"
  park
  hover_ring "$bx" "$by" "$title"
  # Five pixels inside the popup's client area, at its edge nearest the ring:
  # the window manager's frame passes the pointer on to no program.
  client_geometry "$popup"
  tx=$(( RX < X ? X + 5 : RX >= X + W ? X + W - 6 : RX ))
  ty=$(( RY < Y ? Y + 5 : RY >= Y + H ? Y + H - 6 : RY ))
  walk "$RX" "$RY" "$tx" "$ty" 0.02
  is_open "$title" || fail "the $title popup closed on the way from the ring at $bx,$by"
  sleep 0.6
  is_open "$title" || fail "the $title popup was not pinned once the pointer came in from $bx,$by"
  screenshot "reached-$bx-$by"
  # Pinned by the pointer, it goes when the pointer leaves it.
  park
  wait_gone "^$title\$" || fail "the $title popup stayed after the pointer left it"

  # Away from the popup, the popup closes at once.
  hover_ring "$bx" "$by" "$title"
  outer_geometry "$popup"
  away=$(( RY < OY ? RY - 40 : RY + 40 ))
  walk "$RX" "$RY" "$RX" "$away" 0.002
  sleep 0.15
  is_open "$title" && fail "the $title popup stayed when the pointer left the ring at $bx,$by the other way"
done

# Where the Buffer Enabling popup stands from its ring, maximised, and in the
# restored window at two places.
popup_from_ring() {
  park
  hover_ring 303 41 "Buffer Enabling"
  popup_offset "$main" "$popup" 303 41
}
maximised=$(popup_from_ring)
screenshot placed-maximised
wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
sleep 0.5
for place in "150,120" "40,20"; do
  wmctrl -i -r "$main" -e "0,$place,-1,-1"
  sleep 0.5
  restored=$(popup_from_ring)
  screenshot "placed-$place"
  [ "$restored" = "$maximised" ] ||
    fail "at $place the popup stands $restored from its ring, maximised $maximised"
done

# Pinned in the restored window, the popup goes along when it is maximised.
park
hover_ring 303 41 "Buffer Enabling"
xdotool click 1
park
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
sleep 1
pinned=$(popup_offset "$main" "$popup" 303 41)
screenshot pinned-maximised
[ "$pinned" = "$maximised" ] || fail "maximised again, the pinned popup stands $pinned from its ring, not $maximised"
shown=$(xdotool search --onlyvisible --name '^Buffer Enabling$' | tr '\n' ' ')
[ "$shown" = "$popup " ] || fail "maximised again, the popup is shown in windows $shown, not once in $popup"

close_window "$main"
wait_exit || fail "exit code $?"
echo "popup_reach: ok"
