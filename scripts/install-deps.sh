#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and its tests need,
# asking apt only for what is missing so a second run costs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the build needs is the package's Build-Depends, read from
# debian/control so the two never disagree (debhelper-compat is debhelper).
mapfile -t packages < <(sed -n '/^Build-Depends:/,/^$/p' debian/control | sed -e 's/^Build-Depends://' |
  tr ',' '\n' | sed -e 's/[(<\[].*//' -e 's/^ *//' -e 's/ *$//' -e 's/^debhelper-compat$/debhelper/' | grep -v '^$')
# Beyond them: the presets' generator, the tools that check the package, and
# what the end-to-end checks run the program with (gdb shows where a program
# that stopped answering waits).
packages+=(
  ninja-build g++
  libxcb-damage0-dev doxygen
  dpkg-dev fakeroot lintian diffoscope-minimal faketime appstream desktop-file-utils man-db
  xvfb xauth xdotool xclip openbox x11-utils x11-xserver-utils wmctrl imagemagick
  qt6-wayland weston xwayland
  at-spi2-core python3-pyatspi dbus gdb
  orca speech-dispatcher speech-dispatcher-espeak-ng
)
if [ "${RXLINE_WITH_CLANG:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev clang-tidy clang-format)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
