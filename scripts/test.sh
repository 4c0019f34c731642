#!/usr/bin/env bash
# Builds everything and runs the whole test suite; exits non-zero on any failure.
#
# With RXLINE_CI=1 (CI's entry sets it; CI=true implies it unless RXLINE_CI=0)
# the sources must then be formatted (scripts/format-check.sh) and pass
# clang-tidy's checks (scripts/tidy.sh), doxygen must find every published
# member of the installed headers documented (scripts/api-docs.sh), they
# build with CMake's default generator too, the Debian packages build twice to
# the same bytes and pass the maintainer's checks, the suite runs once more
# built with the address, undefined-behaviour and leak sanitizers, and every
# fuzz target runs for RXLINE_FUZZ_SECONDS (default 60) on its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

hardening=${RXLINE_CI:-0}
if [ -z "${RXLINE_CI:-}" ] && [ "${CI:-}" = true ]; then
  hardening=1
fi

if [ "$hardening" = 1 ]; then
  RXLINE_WITH_CLANG=1 scripts/install-deps.sh
else
  scripts/install-deps.sh
fi
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default

if [ "$hardening" = 1 ]; then
  scripts/format-check.sh
  scripts/tidy.sh
  scripts/api-docs.sh
  # Unix Makefiles, CMake's default and the generator dh uses, makes no
  # output folders for custom commands as Ninja does.
  cmake -S . -B build/makefiles -G "Unix Makefiles" >/dev/null
  cmake --build build/makefiles --parallel 2
  DEB_BUILD_OPTIONS="nocheck parallel=2" scripts/check-reproducible.sh build/reproducible
  ctest --preset default -R '^e2e_package$'
  cmake --preset sanitize >/dev/null
  cmake --build --preset sanitize
  ctest --preset sanitize
  scripts/fuzz.sh --time "${RXLINE_FUZZ_SECONDS:-60}"
fi
