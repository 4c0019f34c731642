#!/usr/bin/env bash
# Writes the API documentation of the installed component library to
# build/default/api-docs/html and fails when doxygen warns, an undocumented
# published class, member, property or signal included.  Needs a build of the
# default preset.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/default
docs=$PWD/$build/api-docs
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" --component Development >/dev/null
rm -rf "$docs"
mkdir -p "$docs"
SETUPCTRLS_INCLUDE=$prefix/include/SetupCtrls SETUPCTRLS_DOCS=$docs \
  SETUPCTRLS_VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt") \
  doxygen doc/Doxyfile
if [ -s "$docs/warnings.log" ]; then
  sed "s|$prefix/include/SetupCtrls/||" "$docs/warnings.log" >&2
  echo "FAIL: doxygen warns about the installed headers (above)" >&2
  exit 1
fi
echo "API documentation: $docs/html/index.html"
