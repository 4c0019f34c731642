#!/usr/bin/env bash
# On a screen of two device pixels per logical pixel the photograph, a ring and
# the jumper drawings in their popups are drawn at the screen's own density,
# not as 1x images with every pixel doubled.  A doubled image is made of 2 x 2
# blocks of one colour, aligned to even coordinates of its window; a true 2x
# image has many blocks of more than one colour along its edges and texture.
RXLINE_E2E_SCREEN=2048x1536x24
e2e_xft_dpi=192
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"
start_session

main=$(wait_window '^Setup$') || fail "no main window"
# The support windows stay on top; they are not measured and must not hide the board.
help=$(wait_window '^Instructions for Settings utility$' 50) || fail "help window did not appear"
close_window "$help"
wait_gone '^Instructions for Settings utility$' || fail "help window stayed open"
if pci=$(wait_window 'Cards installed$' 5); then
  close_window "$pci"
  wait_gone 'Cards installed$' || fail "installed-cards window stayed open"
fi
xdotool mousemove 5 1500
sleep 0.5

# Prints "numerator denominator" of the 2 x 2 blocks inside a rectangle of the
# last screenshot that hold more than one colour; blocks are aligned to even
# offsets from the window origin OX, OY.
shot="$artifacts/high-density.png"
mixed_blocks() {  # left top width height
  python3 - "$shot" "$OX" "$OY" "$@" <<'PY'
import subprocess, sys
shot, ox, oy, left, top, width, height = sys.argv[1], *map(int, sys.argv[2:])
left += (left - ox) % 2
top += (top - oy) % 2
ppm = subprocess.run(["convert", shot, "-crop", f"{width}x{height}+{left}+{top}", "+repage", "ppm:-"],
                     check=True, capture_output=True).stdout
fields = ppm.split(maxsplit=4)
w, h, data = int(fields[1]), int(fields[2]), fields[4]
px = lambda x, y: data[3 * (y * w + x):3 * (y * w + x) + 3]
blocks = mixed = 0
for y in range(0, h - 1, 2):
    for x in range(0, w - 1, 2):
        blocks += 1
        mixed += len({px(x, y), px(x + 1, y), px(x, y + 1), px(x + 1, y + 1)}) > 1
print(mixed, blocks)
PY
}

# The photograph's top-left corner in device pixels: below the menu bar, the
# first row of the window's white central area that holds a run of 1100
# non-white pixels.
photo_origin() {
  python3 - "$shot" "$X" "$Y" "$W" "$H" <<'PY'
import subprocess, sys
shot, x0, y0, w, h = sys.argv[1], *map(int, sys.argv[2:])
ppm = subprocess.run(["convert", shot, "-crop", f"{w}x{h}+{x0}+{y0}", "+repage", "ppm:-"],
                     check=True, capture_output=True).stdout
fields = ppm.split(maxsplit=4)
data = fields[4]
white = b"\xff\xff\xff"
below_menu = False
for y in range(h):
    if not below_menu:
        below_menu = data[3 * y * w:3 * (y + 1) * w].count(white) == w
        continue
    run = 0
    for x in range(w):
        run = run + 1 if data[3 * (y * w + x):3 * (y * w + x) + 3] != white else 0
        if run >= 1100:
            print(x0 + x - run + 1, y0 + y)
            sys.exit(0)
sys.exit(1)
PY
}

# Every area is measured; those that look like doubled 1x images are listed.
doubled=()

# Notes the area as doubled unless enough of its blocks are mixed.  In a
# picture with grain and soft edges at least a quarter of them are; a drawing
# of flat colours is mixed only along its curves, where the round pins and
# corners of a true 2x drawing give a few dozen such blocks, a doubled one none.
expect_mixed() {  # what picture|drawing left top width height
  local what=$1 kind=$2 counts mixed blocks enough
  shift 2
  counts=$(mixed_blocks "$@")
  echo "$what: $counts mixed / all blocks"
  read -r mixed blocks <<<"$counts"
  if [ "$kind" = picture ]; then enough=$(((blocks + 3) / 4)); else enough=8; fi
  [ "$blocks" -gt 0 ] && [ "$mixed" -ge "$enough" ] || doubled+=("$what")
}

import -window root "$shot"
client_geometry "$main"
OX=$X OY=$Y
read -r BX BY < <(photo_origin) || fail "no photograph in the main window"
# Between the bridge chip and the buffers, away from every ring: a 180 x 100 area.
expect_mixed photograph picture $((BX + 2 * 160)) $((BY + 2 * 100)) 360 200
# The Buffer Enabling ring, 26 x 38 at (290, 22), less a margin for rounding.
expect_mixed ring picture $((BX + 2 * 290 + 4)) $((BY + 2 * 22 + 4)) 44 68

# The jumper drawing in a popup: around the pins, which are the only yellow in it.
jumper_in_popup() {  # title ring-x ring-y
  local title=$1 popup bounds
  xdotool mousemove $((BX + 2 * $2)) $((BY + 2 * $3))
  popup=$(wait_window "^$title\$" 30) || fail "hovering the ring opened no $title popup"
  sleep 0.5
  import -window root "$shot"
  cp "$shot" "$artifacts/high-density-$title.png"
  client_geometry "$popup"
  OX=$X OY=$Y
  bounds=$(convert "$shot" -crop "${W}x${H}+${X}+${Y}" +repage -fill black +opaque '#ffff00' \
             -fill white -opaque '#ffff00' -trim -format '%w %h %X %Y' info:) || fail "no pins in $title"
  read -r PW PH PX PY <<<"${bounds//+/}"
  expect_mixed "$title drawing" drawing $((X + PX - 6)) $((Y + PY - 6)) $((PW + 12)) $((PH + 12))
  xdotool mousemove 5 1500
  wait_gone "^$title\$" || fail "$title popup stayed after the pointer left"
}
jumper_in_popup 'Buffer Enabling' 303 41
jumper_in_popup 'Interrupt Enable' 205 30

[ ${#doubled[@]} -eq 0 ] || fail "doubled 1x pixels in: ${doubled[*]}"
close_window "$main"
wait_exit || fail "exit code $?"
echo "high_density: ok"
