#!/usr/bin/env bash
# Builds the program and starts it.  Without a display it runs under Xvfb,
# takes a screenshot once its windows are up, says where it is, and ends.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target rxline-setup

program=build/default/bin/rxline-setup
if [ -n "${DISPLAY:-}" ]; then
  exec "$program"
fi

shot=${RXLINE_SCREENSHOT:-$PWD/build/screenshot.png}
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  openbox >/dev/null 2>&1 &
  # A window mapped while the window manager is still starting is never
  # managed and stays unseen, whatever the program; wait until it answers.
  for _ in $(seq 1 50); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
  done
  "$1" &
  app=$!
  # The help window is built only once the photograph has been drawn, so the
  # picture is complete when it shows, however busy the machine is.
  for _ in $(seq 1 300); do
    xdotool search --onlyvisible --name "^Instructions for Settings utility$" >/dev/null 2>&1 && break
    sleep 0.1
  done
  sleep 0.5
  import -window root "$2"
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
' run "$program" "$shot"
echo "No display: ran under Xvfb; screenshot written to $shot"
