#!/usr/bin/env bash
# The RX-LINE-12A(Q) program as a blind user hears it: Orca reads the input
# range's list and drawing at each change, and a ring without a panel says
# that it opens a window.
source "$(dirname "$0")/../../../tests/e2e/lib/session.bash"
source "$(dirname "$0")/../../../tests/e2e/lib/screen_reader.bash"
skip_without_screen_reader
ensure_display "$@"
screen_reader_session "$@"

start_session
help=$(wait_window '^Instructions for Settings utility$' 100) || fail "help window did not appear"
start_screen_reader
close_window "$help"
wait_gone '^Instructions for Settings utility$' || fail "help window did not close"

# The panel's first control is the drawing; a keyboard user starts at the list.
tab_until_spoken 'Input Range, JP1'
press Return
expect_spoken 'Input Range, -5 V to +5 V combo box'
press Down
expect_spoken 'Input Range, 0 V to 10 V combo box'
# The drawing stands before the list in the tab order.
press shift+Tab
expect_spoken 'BIP/UNI jumper push button'
expect_spoken 'JP1: cap on the two pins toward UNI'
press space
expect_spoken 'BIP/UNI jumper, on BIP'
expect_spoken 'Input Range, -5 V to +5 V'
press space
expect_spoken 'BIP/UNI jumper, on UNI'
expect_spoken 'Input Range, 0 V to 10 V'
press Escape
expect_spoken 'Input Range, JP1, 0 V to 10 V'

tab_until_spoken 'Counter/Timer'
expect_spoken 'opens a window'
press Return
expect_spoken 'Counter/Timer dialog'
press Escape
expect_spoken 'Counter/Timer'
echo "rxline-12a screen reader: all checks passed"
