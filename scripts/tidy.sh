#!/usr/bin/env bash
# Runs clang-tidy's checks (.clang-tidy: faults and the naming rule) over the project's own
# sources; prints what it finds and exits non-zero if it finds anything.
set -euo pipefail
cd "$(dirname "$0")/.."
RXLINE_WITH_CLANG=1 scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
report=$(run-clang-tidy -p build/default -j "$(nproc)" -quiet \
  "$PWD/(app|SetupCtrls|platform|TELLUX|resources|cards|tools|tests|bench|fuzz)/.*\.(cpp|c)$" 2>/dev/null \
  | grep -E 'warning:|error:' || true)
if [ -n "$report" ]; then
  echo "$report"
  exit 1
fi
echo "clang-tidy: no findings"
