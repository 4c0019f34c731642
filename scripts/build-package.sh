#!/usr/bin/env bash
# Builds the Debian packages from the sources of this working tree, as Debian
# builds them: the tracked files copied into SOURCE_FOLDER (made new, removed
# first if there), then dpkg-buildpackage there. The .deb files land beside it.
#
#   scripts/build-package.sh SOURCE_FOLDER [dpkg-buildpackage options...]
#
# DEB_BUILD_OPTIONS passes through (for example "nocheck parallel=2").
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 SOURCE_FOLDER [dpkg-buildpackage options...]" >&2; exit 2; }
source_folder=$1
shift
repository=$(cd "$(dirname "$0")/.." && pwd)

rm -rf "$source_folder"
mkdir -p "$source_folder"
(cd "$repository" && git ls-files -z | xargs -0 cp --parents -t "$source_folder")
cd "$source_folder"
dpkg-checkbuilddeps
dpkg-buildpackage -us -uc -b "$@"
