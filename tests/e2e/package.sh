#!/usr/bin/env bash
# The Debian package as a maintainer checks it and a user meets it: CPack
# builds it, lintian finds no error and no warning, its AppStream metadata and
# desktop entry validate, and its contents, unpacked with dpkg -x into a
# temporary root, start from an unrelated folder with their window icon.
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"

build=$(cd "$(dirname "$program")/.." && pwd)
work=$(mktemp -d)
on_exit "rm -rf '$work'"
(cd "$build" && cpack -G DEB -B "$work/out") >"$artifacts/cpack.log" 2>&1 || fail "cpack: $(tail -5 "$artifacts/cpack.log")"
deb=$(ls "$work"/out/rxline-setup_*.deb) || fail "no package"

# lintian leaves some of its scratch files behind; they go with the rest.
TMPDIR=$work lintian --fail-on error,warning -EvIL +pedantic "$deb" >"$artifacts/lintian.txt" 2>&1 ||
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
            doc/rxline-setup/copyright doc/rxline-setup/changelog.gz; do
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
close_window "$main"
wait_exit || fail "exit code $?"
echo "package: ok"
