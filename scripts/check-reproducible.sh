#!/usr/bin/env bash
# Builds the Debian packages twice, in two folders of different names and
# depths, the second with another SOURCE_DATE_EPOCH in its environment and the
# clock an hour on, and compares the .deb files byte for byte. Where two
# differ, diffoscope names the difference. Exits non-zero on any difference.
#
#   scripts/check-reproducible.sh [WORK_FOLDER]
#
# The packages of the first build stay in WORK_FOLDER/first/ (default: a
# folder under build/) for the checks that follow.
set -euo pipefail
cd "$(dirname "$0")/.."
work=${1:-$PWD/build/reproducible}
rm -rf "$work"
mkdir -p "$work/first" "$work/second/a/longer/path"
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-"nocheck parallel=2"}

scripts/build-package.sh "$work/first/rxline-setup" >"$work/first.log" 2>&1 ||
  { tail -30 "$work/first.log"; echo "first package build failed (log: $work/first.log)" >&2; exit 1; }
second=$work/second/a/longer/path
SOURCE_DATE_EPOCH=$(($(date +%s) + 3600)) faketime -f +1h scripts/build-package.sh "$second/rxline-setup" \
  >"$work/second.log" 2>&1 ||
  { tail -30 "$work/second.log"; echo "second package build failed (log: $work/second.log)" >&2; exit 1; }

status=0
for deb in "$work"/first/*.deb; do
  name=$(basename "$deb")
  if [ ! -f "$second/$name" ]; then
    echo "$name: built only once" >&2
    status=1
  elif cmp -s "$deb" "$second/$name"; then
    echo "$name: identical"
  else
    echo "$name: differs" >&2
    diffoscope --text - "$deb" "$second/$name" || true
    status=1
  fi
done
exit $status
