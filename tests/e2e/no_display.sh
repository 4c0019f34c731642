#!/usr/bin/env bash
# Started where no display can be opened, the program prints one line saying
# it needs a graphical display and how to start it, and exits with code 1:
# never Qt's plugin text, an abort or a core file.
source "$(dirname "$0")/lib/session.bash"

runtime=$(mktemp -d)
chmod 700 "$runtime"
on_exit "rm -rf '$runtime'"
cd "$runtime"
ulimit -c unlimited

# Each case: a name, then the environment the program gets (nothing else).
cases=(
  "nothing set|"
  "X display with no server|DISPLAY=:4097"
  "Wayland socket that does not exist|WAYLAND_DISPLAY=rxline-no-such-socket"
  "xcb chosen without an X display|QT_QPA_PLATFORM=xcb"
)
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  read -r -a settings <<<"${entry#*|}"
  code=0
  env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" "${settings[@]}" \
    "$program" >"$runtime/out" 2>"$runtime/err" </dev/null || code=$?
  [ "$code" -eq 1 ] || fail "$name: exit code $code, not 1 ($(head -c 300 "$runtime/err"))"
  lines=$(wc -l <"$runtime/err")
  [ "$lines" -eq 1 ] || fail "$name: $lines lines on standard error: $(cat "$runtime/err")"
  grep -q 'graphical display' "$runtime/err" || fail "$name: unclear message: $(cat "$runtime/err")"
  grep -q 'DISPLAY' "$runtime/err" || fail "$name: the message does not say how to start it"
  [ ! -s "$runtime/out" ] || fail "$name: wrote to standard output"
  ! ls "$runtime"/core* >/dev/null 2>&1 || fail "$name: left a core file"
  echo "$name: ok"
done
