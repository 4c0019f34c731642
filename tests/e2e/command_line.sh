#!/usr/bin/env bash
# The command line of both card programs, without any display: --help and
# --version answer and end with 0, a faulty command line gets one line naming
# the fault and code 2, Qt's -platform reaches Qt, and with nothing given the
# one line about the missing display and code 1 (the second program too).  The version the
# programs give is the one of the manual page and the AppStream metadata made
# in the same build.
source "$(dirname "$0")/lib/session.bash"

build=$(cd "$(dirname "$program")/.." && pwd)
second=$(dirname "$program")/rxline-12a-setup
runtime=$(mktemp -d)
chmod 700 "$runtime"
on_exit "rm -rf '$runtime'"
cd "$runtime"

# Runs a program with nothing of the caller's environment: sets code.
bare() {
  code=0
  env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" "$@" >"$runtime/out" 2>"$runtime/err" </dev/null ||
    code=$?
}

version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$build/package/org.example.rxlinesetup.metainfo.xml")
[ -n "$version" ] || fail "no release in the AppStream metadata"
grep -q "^\.TH .*\"rxline-setup $version\"" "$build/package/rxline-setup.1" || fail "the manual page names another version"

for binary in "$program" "$second"; do
  name=$(basename "$binary")
  bare "$binary" --version
  [ "$code" -eq 0 ] || fail "$name --version: exit code $code"
  [ "$(cat "$runtime/out")" = "$name $version" ] || fail "$name --version says: $(cat "$runtime/out")"
  [ ! -s "$runtime/err" ] || fail "$name --version wrote to standard error: $(cat "$runtime/err")"

  bare "$binary" --help
  [ "$code" -eq 0 ] || fail "$name --help: exit code $code"
  head -1 "$runtime/out" | grep -q "^Usage: $name \[options\]$" || fail "$name --help: $(head -3 "$runtime/out")"
  grep -q -- '--platform <name>' "$runtime/out" || fail "$name --help does not list Qt's options"

  for fault in "--no-such-option|no-such-option" "-platform|-platform" "stray|stray" "-stylesheet x.qss|stylesheet"; do
    read -r -a words <<<"${fault%%|*}"
    bare "$binary" "${words[@]}"
    [ "$code" -eq 2 ] || fail "$name ${fault%%|*}: exit code $code, not 2"
    [ "$(wc -l <"$runtime/err")" -eq 1 ] || fail "$name ${fault%%|*}: $(cat "$runtime/err")"
    grep -q "'${fault#*|}'" "$runtime/err" || fail "$name ${fault%%|*}: does not name it: $(cat "$runtime/err")"
    [ ! -s "$runtime/out" ] || fail "$name ${fault%%|*}: wrote to standard output"
  done

  bare "$binary"
  [ "$code" -eq 1 ] || fail "$name without a display: exit code $code, not 1"
  grep -q "^$name: no graphical display" "$runtime/err" || fail "$name without a display: $(cat "$runtime/err")"

  # No display at all, but Qt's own option names one it can always open.
  env -i PATH="$PATH" HOME="$runtime" XDG_RUNTIME_DIR="$runtime" "$binary" -platform offscreen \
    >"$runtime/out" 2>"$runtime/err" </dev/null &
  app_pid=$!
  on_exit "kill $app_pid 2>/dev/null"
  sleep 2
  kill -0 "$app_pid" 2>/dev/null || fail "$name -platform offscreen did not run: $(cat "$runtime/err")"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  echo "$name: ok"
done
echo "command line: ok"
