#!/usr/bin/env bash
# Builds the benchmarks of the default preset, runs every one of them and
# prints their figures, then a table of the figures against their goals.
# Benchmarks measure: a missed goal is reported, never an error.
# RXLINE_BENCH_RUNS sets the start-up runs of each program (default 15).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset default >/dev/null
benches=()
for source in bench/bench_*.cpp; do
  benches+=("$(basename "$source" .cpp)")
done
cmake --build --preset default -j2 --target "${benches[@]}" bare_program rxline-setup package-files

bin=build/default/bin
out=build/default/bench-results
mkdir -p "$out"
runs=${RXLINE_BENCH_RUNS:-15}

for name in "${benches[@]}"; do
  [ "$name" = bench_startup ] && continue
  echo "== $name"
  QT_QPA_PLATFORM=offscreen "$bin/$name" 2>"$out/$name.log" | tee "$out/$name.txt" ||
    echo "$name did not finish; see $out/$name.log"
done

# Start-up and popups are measured with real processes on a real X server
# with a window manager, read from the server: the program as built, with its
# desktop session and icons, against bare_program, pair by pair.

# Runs bench_startup under Xvfb with openbox on a screen of the given size and
# scale; the results go to bench_startup_<name>.  The bare program's windows
# carry the icon sizes the program's carry at that scale.
startup_under_xvfb() {  # name screen scale
  local icons=() size
  for size in 16 24 32 48 64 128; do
    if [ "$size" -ge $((16 * $3)) ] && [ "$size" -le $((64 * $3)) ]; then
      icons+=("build/default/share/icons/hicolor/${size}x${size}/apps/rxline-setup.png")
    fi
  done
  echo "== bench_startup, Xvfb with openbox, $2 at ${3}x"
  xvfb-run -a -s "-screen 0 $2" bash -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 1 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
    echo "Xft.dpi: $((96 * $1))" | xrdb -nocpp -merge
    shift
    "$@"
    kill $wm
  ' startup "$3" "$bin/bench_startup" "$bin/rxline-setup" "$bin/bare_program" "$3" "$runs" "${icons[@]}" \
    2>"$out/bench_startup_$1.log" | tee "$out/bench_startup_$1.txt" ||
    echo "bench_startup did not finish; see $out/bench_startup_$1.log"
}
startup_under_xvfb xvfb 1280x1024x24 1
# On a screen of two device pixels per logical pixel the program shows the 2x
# photograph, and both programs draw at twice the pixels.
startup_under_xvfb xvfb2x 2048x1536x24 2

# The first capture of regex on the first line of a result file that holds it.
figure() {
  perl -ne "if (/$2/) { print \$1; exit }" "$out/$1.txt" 2>/dev/null || true
}

# The ratio of a figure's line, with the middle 80 % of its pairs.
ratio() {
  perl -ne "if (/$2.*ratio ([0-9.]+) \\(([0-9.]+-[0-9.]+) middle/) { print \"\$1 (\$2)\"; exit }" \
    "$out/$1.txt" 2>/dev/null || true
}

row() {
  local what=$1 value=$2 goal=$3 verdict=$4
  printf '%-52s %-22s %-10s %s\n' "$what" "$value" "$goal" "$verdict"
}

# "met" or "missed" for the leading number of value against limit, or nothing
# without a value.
judge() {
  [ -n "$1" ] || return 0
  awk -v v="${1%% *}" -v l="$2" 'BEGIN { print (v + 0 <= l + 0) ? "met" : "missed" }'
}

# A row for a figure's ratio against its goal.
goal_row() {  # what file pattern limit
  local value
  value=$(ratio "$2" "$3")
  row "$1" "${value:-?}" "<= $4" "$(judge "$value" "$4")"
}

echo
echo "== Figures (ratio medians over interleaved pairs, middle 80 % in brackets; raw output in $out)"
row "figure" "measured" "goal" ""
for platform in xvfb xvfb2x; do
  goal_row "start to all three windows drawn less 100 ms ($platform)" "bench_startup_$platform" "all three drawn" 1.10
  goal_row "  start to main window drawn" "bench_startup_$platform" "main window drawn" 1.10
  goal_row "  start to list window drawn" "bench_startup_$platform" "list window drawn" 1.10
  goal_row "  start to help window drawn less 100 ms" "bench_startup_$platform" "help window drawn" 1.10
  goal_row "pointer on ring to popup drawn, first ($platform)" "bench_startup_$platform" "popup drawn, first" 1.20
  goal_row "pointer on ring to popup drawn, later ($platform)" "bench_startup_$platform" "popup drawn, later" 1.10
done
peak=$(figure bench_startup_xvfb 'peak RSS with all three.* ([-+][0-9.]+) MiB')
row "peak RSS with all three windows - bare (xvfb)" "${peak:-?} MiB" "<= +10 MiB" "$(judge "$peak" 10)"
goal_row "full repaint by grab(), our share in drawImage units" bench_window "our share over the label window" 1.0
row "  full repaint / the QLabel-only window" "$(ratio bench_window "full repaint of the main window")" "" ""
goal_row "decode photograph / libjpeg" bench_photo "decode photograph" 1.03
goal_row "decode 2x photograph / libjpeg" bench_photo "decode 2x photograph" 1.03
goal_row "ring paint event / copy-only widget" bench_window "paint event of a ring against copy-only" 1.1
for subject in "board image" ring jumper; do
  goal_row "$subject paint at 2x / copy-only widget at 2x" bench_highdensity "$subject paint at 2x against" 1.05
done
sheet=$(figure bench_sheet 'settings sheet to PDF.*ratio ([0-9.]+)')
sheetBytes=$(figure bench_sheet 'settings sheet to PDF.* ([0-9]+) bytes')
row "settings sheet to PDF / photograph alone to PDF" "${sheet:-?}x" "<= 3x" "$(judge "$sheet" 3)"
row "  size of the settings sheet's PDF (bytes)" "${sheetBytes:-?}" "< 1000000" "$(judge "$sheetBytes" 999999)"
