#!/usr/bin/env bash
# The settings sheet follows the settings: a sheet saved through the File
# dialog with real keys, then both settings changed with the mouse in their
# popups and a second sheet saved while the popups stay open.  pdftotext must
# find every title and choice in each, and on each page, rendered by
# pdftoppm, the three-pin drawing must show its cap over the pair the choice
# names and the two-pin drawing its cap only when interrupts are enabled.
source "$(dirname "$0")/lib/session.bash"
for tool in pdftotext pdftoppm pdfinfo python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (poppler-utils, python3)"; exit 77; }
done
ensure_display "$@"
temp_dir
sheets=$TEMP_DIR
start_session

main_window_alone

# Ctrl+S from the given window, the file's full name typed into the dialog.
save_sheet() {
  local from=$1 file=$2
  xdotool windowactivate --sync "$from" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers ctrl+s
  local dialog
  dialog=$(wait_window '^Save Settings Sheet$' 50) || fail "Ctrl+S opened no file dialog"
  xdotool windowactivate --sync "$dialog" >/dev/null 2>&1 || true
  sleep 0.3
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 5 "$file"
  # The name of a file not yet there leaves the dialog's completer no entry
  # to offer, so Return takes the name as typed.
  sleep 0.3
  xdotool key Return
  wait_gone '^Save Settings Sheet$' || fail "the file dialog stayed open"
  for _ in $(seq 1 100); do
    [ -s "$file" ] && return 0
    sleep 0.1
  done
  fail "no sheet was written to $file"
}

# Checks one saved sheet: its texts, then the caps of its two drawings.
check_sheet() {
  local file=$1 ben_choice=$2 ien_choice=$3 cap_pair=$4 two_pin=$5 text
  text=$(pdftotext "$file" - | tr -s ' \n' ' ')
  for expected in "RX-LINE-77(Q)/55Q jumper settings" "Interrupt Enable" "Buffer Enabling" \
    "$ben_choice" "$ien_choice" "JP3: cap on the two pins toward $cap_pair" "Installed cards"; do
    grep -qF -- "$expected" <<<"$text" || fail "$(basename "$file") does not name \"$expected\""
  done
  [ "$(pdfinfo "$file" | awk '/^Pages:/ {print $2}')" = 1 ] || fail "$(basename "$file") is not one page"
  pdftotext -bbox "$file" "$file.html"
  pdftoppm -r 100 -singlefile "$file" "${file%.pdf}"
  python3 - "$file.html" "${file%.pdf}.ppm" "$cap_pair" "$two_pin" <<'PY' || fail "$(basename "$file"): drawings do not match"
import re, sys
html, ppm, cap_pair, two_pin = sys.argv[1:]
# A row's labels stand beside its drawing, after the sentence that may name
# them too: the last of each word is the label.
words = {}
for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', open(html).read()):
    words[m.group(5)] = [float(v) for v in m.groups()[:4]]
data = open(ppm, 'rb').read()
header = data.split(b'\n', 3)
width, height = map(int, header[1].split())
pixels = header[3]
scale = 100 / 72
def caps(x0, y0, x1, y1):
    count = 0
    for y in range(int(y0 * scale), int(y1 * scale)):
        for x in range(int(x0 * scale), int(x1 * scale)):
            r, g, b = pixels[3 * (y * width + x): 3 * (y * width + x) + 3]
            count += 100 < r < 160 and g < 40 and b < 40
    return count
tst, ben, ien = words['TST'], words['BEN'], words['IEN']
left, right = min(tst[0], ben[0]) - 3, max(tst[2], ben[2]) + 6
middle = (tst[3] + ben[1]) / 2
upper, lower = caps(left, tst[3], right, middle), caps(left, middle, right, ben[1])
print(f"three-pin caps: upper {upper}, lower {lower}; ", end='')
near, far = (upper, lower) if cap_pair == 'TST' else (lower, upper)
ok = near > 20 and near > 2 * far
two = caps(ien[0] - 15, ien[3], ien[2] + 15, ien[3] + 26)
print(f"two-pin caps {two}")
ok = ok and ((two > 20) == (two_pin == 'closed'))
sys.exit(0 if ok else 1)
PY
}

# The settings as the program starts, before any popup opened: TST, interrupts off.
save_sheet "$main" "$sheets/first.pdf"
check_sheet "$sheets/first.pdf" "Software Tristated" "Disabled" TST open

# Opens a popup pinned from the Settings menu and picks the list's second entry.
pick_second_entry() {
  choose_from_menu "$main" alt+s "$1"
  local popup
  popup=$(wait_window "$2" 30) || fail "the Settings menu did not open $2"
  sleep 0.4
  pick_next_entry "$popup" "$3" "$4"
  echo "$popup"
}
ben=$(pick_second_entry b '^Buffer Enabling$' 15 35)
ien=$(pick_second_entry i '^Interrupt Enable$' 13 21)

# Saved from a popup, which stays open, as the other one does.
save_sheet "$ien" "$sheets/second.pdf"
check_sheet "$sheets/second.pdf" "Always Enabled" "Enabled" BEN closed
wait_window '^Buffer Enabling$' 5 >/dev/null || fail "the Buffer Enabling popup closed"
wait_window '^Interrupt Enable$' 5 >/dev/null || fail "the Interrupt Enable popup closed"
pdftoppm -r 60 -png -singlefile "$sheets/second.pdf" "$artifacts/settings-sheet"
screenshot settings-sheet-saved

close_window "$main"
wait_exit || fail "exit code $?"
echo "settings sheet: ok"
