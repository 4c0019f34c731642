#!/usr/bin/env bash
# The program in German, as a German desktop starts it (LANG=de_DE.UTF-8):
# its windows come up with their German titles, and every window and popup
# is saved as a screenshot for a person to look over (nothing cut off, no
# English left), each popup's list opened as well. A French desktop, for
# which no catalogue is shipped, gets the English texts and no message.
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=de_DE.UTF-8
start_session

# Saves the window as <name>.png.
shoot() { import -window "$2" "$artifacts/german-$1.png"; }
# Closes a window and waits until it is gone. Another window of the program
# coming up at that moment may take the keystroke, so it is sent again.
close_and_wait() {
  for _ in 1 2 3; do
    close_window "$1"
    wait_gone "$2" && return 0
  done
  return 1
}

main=$(wait_window '^Einrichtung$') || fail "no German main window (log: $(head -3 "$artifacts/program.log"))"
help=$(wait_window '^Anleitung zum Einstellprogramm$' 50) || fail "help window did not appear in German"
sleep 0.3
shoot help "$help"
close_and_wait "$help" '^Anleitung zum Einstellprogramm$' || fail "help window did not close"
if pci=$(wait_window '^Installierte .*-Karten$' 30); then
  shoot installed-cards "$pci"
  close_and_wait "$pci" '^Installierte .*-Karten$' || fail "installed-cards window did not close"
fi
sleep 0.3
shoot main "$main"

for popup in "i IRQ-Freigabe" "p Puffermodus"; do
  read -r key title <<<"$popup"
  choose_from_menu "$main" alt+e "$key"
  id=$(wait_window "^$title\$" 30) || fail "the Einstellungen menu did not open $title"
  sleep 0.4
  shoot "$title" "$id"
  # The list opened over the popup, with every entry.
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key alt+Down
  sleep 0.4
  screenshot "german-$title-list"
  xdotool key Escape
  sleep 0.2
done

choose_from_menu "$main" alt+h t
tech=$(wait_window '^Technischer Support$' 30) || fail "no German technical support window"
sleep 0.3
shoot technical-support "$tech"
close_and_wait "$tech" '^Technischer Support$' || fail "technical support window did not close"
close_window "$main"
wait_exit || fail "exit code $?"

# No catalogue for French: English, and nothing said about it.
export LANG=fr_FR.UTF-8
start_program
main=$(wait_window '^Setup$') || fail "no English main window under a French locale"
# Once the help window is up it cannot take the keystroke meant for the main window.
wait_window '^Instructions for Settings utility$' >/dev/null || fail "no English help window under a French locale"
close_window "$main"
wait_exit || fail "exit code $? under a French locale"
if grep -q '^rxline-setup:' "$artifacts/program.log"; then
  fail "a French locale gave a message: $(grep '^rxline-setup:' "$artifacts/program.log")"
fi
echo "german: ok"
