#!/usr/bin/env bash
# Every program and library the build makes searches only absolute folders and
# folders relative to itself ($ORIGIN).  The dynamic linker reads an empty or
# relative run-path entry against the working directory, so a library planted
# there would be loaded.
# Usage: check_runpaths.sh BUILD_DIR
set -euo pipefail
build=$1
checked=0
bad=()
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] || continue
  checked=$((checked + 1))
  paths=$(readelf -d "$file" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p')
  while IFS= read -r path; do
    [ -n "$path" ] || continue
    if [[ "$path" == :* || "$path" == *: || "$path" == *::* ]]; then
      bad+=("$file: empty entry in '$path'")
      continue
    fi
    IFS=: read -r -a entries <<<"$path"
    for entry in "${entries[@]}"; do
      case $entry in
        /* | '$ORIGIN' | '$ORIGIN/'*) ;;
        *) bad+=("$file: entry '$entry' is relative to the working directory") ;;
      esac
    done
  done <<<"$paths"
done < <(find "$build" -path '*/CMakeFiles' -prune -o -type f \( -perm -u+x -o -name '*.so*' \) -print0)

[ "$checked" -gt 0 ] || { echo "no ELF files under $build" >&2; exit 1; }
if [ ${#bad[@]} -gt 0 ]; then
  printf '%s\n' "${bad[@]}" >&2
  exit 1
fi
echo "$checked ELF files, no run-path entry outside absolute and \$ORIGIN folders"
