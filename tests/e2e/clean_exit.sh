#!/usr/bin/env bash
# The program ends cleanly when its window is closed while a popup's list has
# the focus and its choices are open: the controls give up the focus as they
# are destroyed, and nothing may still be told of it once its destructor has
# begun.  Ten closes in a row, as the fault showed about four times in ten; a
# sanitized build turns any such call into a failed exit.
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"

rounds=${RXLINE_E2E_EXIT_ROUNDS:-10}
start_window_manager

for round in $(seq 1 "$rounds"); do
  start_program
  main=$(wait_window '^Setup$') || fail "round $round: no main window"
  # The help window comes with the first timer tick; the menu is used after it.
  wait_window '^Instructions for Settings utility$' 50 >/dev/null || fail "round $round: no help window"
  choose_from_menu "$main" alt+s i
  ien=$(wait_window '^Interrupt Enable$' 30) || fail "round $round: the Settings menu opened nothing"
  xdotool windowactivate --sync "$ien" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers alt+Down
  sleep 0.2
  [ "$round" != 1 ] || screenshot exit-list-open
  wmctrl -i -c "$main"
  wait_exit || fail "round $round: exit code $? (see $artifacts/program.log)"
  if grep -E 'runtime error|AddressSanitizer|LeakSanitizer' "$artifacts/program.log"; then
    fail "round $round: the sanitizers reported"
  fi
done
echo "clean_exit: ok ($rounds closes)"
