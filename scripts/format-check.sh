#!/usr/bin/env bash
# Fails when a C or C++ source of the project differs from what clang-format
# makes of it with the project's .clang-format, or a header lacks the
# project's one header guard, #pragma once; names those files.
# Usage: scripts/format-check.sh [FILE...]   (default: every tracked source)
set -euo pipefail
cd "$(dirname "$0")/.."
RXLINE_WITH_CLANG=1 scripts/install-deps.sh

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.c' '*.h' '*.cpp' '*.def')
fi

unformatted=()
for file in "${files[@]}"; do
  clang-format --style=file --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done
unguarded=()
for file in "${files[@]}"; do
  case $file in
    *.h) grep -q '^#pragma once$' "$file" || unguarded+=("$file") ;;
  esac
done
if [ ${#unguarded[@]} -gt 0 ]; then
  printf 'no #pragma once: %s\n' "${unguarded[@]}"
fi
if [ ${#unformatted[@]} -gt 0 ] || [ ${#unguarded[@]} -gt 0 ]; then
  [ ${#unformatted[@]} -eq 0 ] || printf 'not formatted: %s\n' "${unformatted[@]}"
  echo "clang-format -i <file> formats one in place" >&2
  exit 1
fi
echo "clang-format: ${#files[@]} files formatted"
