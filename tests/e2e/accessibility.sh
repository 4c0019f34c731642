#!/usr/bin/env bash
# The guide as a screen reader and a keyboard meet it: the program runs with
# the accessibility bridge on, the tree is read over the real AT-SPI bus, and
# both settings are made with the keyboard alone.
source "$(dirname "$0")/lib/session.bash"

missing=()
[ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
command -v dbus-run-session >/dev/null || missing+=(dbus)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: the accessibility bridge needs ${missing[*]} (scripts/install-deps.sh installs them)"
  exit 77
fi

ensure_display "$@"
# A private session bus, so the check never talks to a desktop's own.
if [ -z "${RXLINE_E2E_BUS:-}" ]; then
  RXLINE_E2E_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

start_accessibility_bus
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_session

main=$(wait_window '^Setup$') || fail "no main window"
# The help window opens by itself; it is not under test here.
close_help_window
xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true

/usr/bin/python3 "$(dirname "$0")/lib/accessible_walk.py" "$app_pid" "$artifacts" ||
  fail "accessible walk failed (see above)"
echo "accessibility: all checks passed"
