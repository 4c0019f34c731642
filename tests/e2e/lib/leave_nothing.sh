#!/usr/bin/env bash
# Runs one end-to-end check with temporary folders of its own, and fails when
# the check, passed or not, leaves anything behind in them.
# Usage: leave_nothing.sh CHECK PROGRAM
set -uo pipefail
base=$(mktemp -d)
trap 'rm -rf "$base"' EXIT
mkdir -m 700 "$base/tmp" "$base/runtime"
TMPDIR=$base/tmp XDG_RUNTIME_DIR=$base/runtime bash "$@"
status=$?
left=$(cd "$base/tmp" && find . -mindepth 1 -maxdepth 1 | sort)
if [ -n "$left" ]; then
  echo "FAIL: the check left in its temporary folder:" $left >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
