#!/usr/bin/env bash
# Installs the build into a temporary prefix as a packager would, then builds
# one project of tests/package/ against it with find_package(SetupCtrls); the
# second card's program is installed too, with the library's catalogues.
# Usage: check.sh headers|rxline-12a BUILD_DIR SOURCE_DIR
set -euo pipefail
project=$1
build=$2
source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program's package takes the default component, the -dev package the
# Development one; only the latter may hold headers.  The library package's
# targets name the driver library, which comes with the program.
cmake --install "$build" --prefix "$work/program-only" --component Unspecified >/dev/null
if [ -n "$(find "$work/program-only" -name '*.h' -print -quit)" ]; then
  echo "FAIL: the program's component installs headers:" >&2
  find "$work/program-only" -name '*.h' >&2
  exit 1
fi
cmake --install "$build" --prefix "$work/prefix" --component Unspecified >/dev/null
cmake --install "$build" --prefix "$work/prefix" --component Development >/dev/null

if [ "$project" = rxline-12a ]; then
  mkdir -p "$work/card/cards"
  cp -r "$source/cards/rxline-12a" "$work/card/cards/"
  set -- -DCARD_ROOT="$work/card"
else
  set --
fi
cmake -S "$source/tests/package/$project" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$work/prefix" "$@" >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log" >&2
  exit 1
}
nice cmake --build "$work/build"
if [ "$project" = rxline-12a ]; then
  cmake --install "$work/build" --prefix "$work/card-prefix" >/dev/null
  for catalogue in "$work"/prefix/share/SetupCtrls/translations/setupctrls_*.qm; do
    installed=$work/card-prefix/share/rxline-12a-setup/translations/${catalogue##*/}
    cmp -s "$catalogue" "$installed" || {
      echo "FAIL: the library's catalogue ${catalogue##*/} is not installed beside the program's" >&2
      exit 1
    }
  done
fi
