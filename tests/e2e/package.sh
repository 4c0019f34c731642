#!/usr/bin/env bash
# The Debian packages as a maintainer checks them and a user meets them:
# lintian finds no error and no warning in the build's .changes, the program's
# AppStream metadata and desktop entry validate, and its package's contents,
# unpacked with dpkg -x into a temporary root, start from an unrelated folder
# with their window icon.
#
# The packages are the ones scripts/check-reproducible.sh built, found in
# RXLINE_PACKAGE_DIR (default: build/reproducible/first of the sources);
# without them the check is skipped, since building them takes longer than
# a check may.
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"

packages=${RXLINE_PACKAGE_DIR:-${RXLINE_SOURCE_DIR:?}/build/reproducible/first}
changes=$(ls "$packages"/rxline-setup_*.changes 2>/dev/null) || {
  echo "no packages in $packages: scripts/check-reproducible.sh builds them"
  exit 77
}
deb=$(ls "$packages"/rxline-setup_*_*.deb) || fail "no program package beside $changes"
work=$(mktemp -d)
on_exit "rm -rf '$work'"

# lintian leaves some of its scratch files behind; they go with the rest.
TMPDIR=$work lintian --fail-on error,warning -EvIL +pedantic "$changes" >"$artifacts/lintian.txt" 2>&1 ||
  fail "lintian: $(grep -E '^[EW]: ' "$artifacts/lintian.txt" || tail -3 "$artifacts/lintian.txt")"

root=$work/root
dpkg -x "$deb" "$root"
share=$root/usr/share
appstreamcli validate --pedantic --no-net "$share/metainfo/org.example.rxlinesetup.metainfo.xml" \
  >"$artifacts/appstream.txt" 2>&1 || fail "appstreamcli: $(cat "$artifacts/appstream.txt")"
grep -qE '^[EW]: ' "$artifacts/appstream.txt" && fail "appstreamcli: $(cat "$artifacts/appstream.txt")"
report=$(desktop-file-validate "$share/applications/org.example.rxlinesetup.desktop" 2>&1) ||
  fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
for size in 16 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x$size/apps/rxline-setup.png
  [ "$(identify -format '%wx%h' "$png" 2>/dev/null)" = "${size}x$size" ] || fail "no ${size} px icon"
done
for file in icons/hicolor/scalable/apps/rxline-setup.svg man/man1/rxline-setup.1.gz \
            doc/rxline-setup/copyright doc/rxline-setup/changelog.gz \
            rxline-setup/translations/rxline-setup_de.qm rxline-setup/translations/setupctrls_de.qm; do
  [ -f "$share/$file" ] || fail "package lacks /usr/share/$file"
done

program=$root/usr/bin/rxline-setup
mkdir "$work/elsewhere"
cd "$work/elsewhere"
start_session
main=$(wait_window '^Setup$') || fail "unpacked program showed no window"
wait_window '^Instructions for Settings utility$' >/dev/null || fail "unpacked program showed no help window"
icon=$(xprop -id "$main" _NET_WM_ICON)
[[ $icon == *"Icon ("* ]] || fail "main window has no icon"
close_main_and_wait_exit || fail "exit code $?"
echo "package: ok"
