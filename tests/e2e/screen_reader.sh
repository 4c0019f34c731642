#!/usr/bin/env bash
# The guide as a blind user hears it: Orca reads the program, both settings
# are made with the keyboard alone, and every choice and every position of
# the drawings must be spoken.  The program starts before the screen reader,
# which is restarted half-way, as a user may do either.
source "$(dirname "$0")/lib/session.bash"
source "$(dirname "$0")/lib/screen_reader.bash"
skip_without_screen_reader
ensure_display "$@"
screen_reader_session "$@"

start_session
main=$(wait_window '^Setup$') || fail "no main window"
help=$(wait_window '^Instructions for Settings utility$' 50) || fail "help window did not appear"
start_screen_reader

# The help window is a dialog named by its caption, its text area by what it
# holds; so is the installed-cards window.
activate_until_spoken "$main" "$help" 'Instructions for Settings utility dialog'
tab_until_spoken 'Help text'
close_window "$help"
wait_gone '^Instructions for Settings utility$' || fail "the help window stayed"
cards=$(wait_window 'Cards installed$') || fail "no installed-cards window"
activate_until_spoken "$main" "$cards" 'RX-LINE-77(Q)/55Q Cards installed dialog'
tab_until_spoken 'Installed cards'
close_window "$cards"
wait_gone 'Cards installed$' || fail "the installed-cards window stayed"

# Buffer Enabling: the ring says its jumper; the list, focused, says the
# setting and its entry at each change; the drawing says where its cap is.
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
tab_until_spoken 'Buffer Enabling, JP3'
# Down is pressed as soon as Orca starts on the popup's explanation: the new
# choice is spoken after it, not lost.
press Return
expect_spoken 'Buffer Enabling dialog If the TST/BEN jumper'
press Down
expect_spoken 'Buffer Enabling, Always Enabled combo box'
# Orca's "where am I" says it again, once Orca has caught up.
sleep 1
press KP_Enter
expect_spoken 'Buffer Enabling, Always Enabled combo box.'
press Tab
expect_spoken 'TST/BEN jumper push button'
expect_spoken 'JP3: cap on the two pins toward BEN'
# The drawing steps between TST and BEN, and the list follows it.
press space
expect_spoken 'TST/BEN jumper, on TST'
expect_spoken 'Buffer Enabling, Software Tristated'
press space
expect_spoken 'TST/BEN jumper, on BEN'
expect_spoken 'Buffer Enabling, Always Enabled'
press Escape
expect_spoken 'Buffer Enabling, JP3, Always Enabled'

# A screen reader restarted while the program runs hears it all the same.
start_screen_reader

# Interrupt Enable: two rings, told apart by their jumpers.
tab_until_spoken 'Interrupt Enable, JP1'
press Return
expect_spoken 'Interrupt Enable, Disabled combo box'
press Down
expect_spoken 'Interrupt Enable, Enabled combo box'
press Up
expect_spoken 'Interrupt Enable, Disabled combo box'
press Tab
expect_spoken 'IEN jumper check box not checked'
press space
expect_spoken 'checked'
expect_spoken 'Interrupt Enable, Enabled'
press Escape
expect_spoken 'Interrupt Enable, JP1, Enabled'
# Opened again, the popup starts at the list, not where the focus was left.
press Return
expect_spoken 'Interrupt Enable, Enabled combo box'
press Escape
tab_until_spoken 'Interrupt Enable, JP2, Enabled'
echo "screen reader: all checks passed"
