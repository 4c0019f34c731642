#!/usr/bin/env bash
# Nothing from outside the program steers it: no library planted in the
# working directory is loaded, no environment variable of its own changes
# what it does, and of Qt's command-line options only those it documents
# reach Qt; any other is refused before a window opens.
source "$(dirname "$0")/lib/session.bash"
ensure_display "$@"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

# Libraries with a constructor that leaves a mark, under the names of a
# library the program needs and of its driver library.
temp_dir
planted=$TEMP_DIR
cat >"$planted/planted.c" <<'C'
#include <fcntl.h>
#include <unistd.h>
__attribute__((constructor)) static void Mark(void)
{
    close(open("planted-library-ran", O_CREAT | O_WRONLY, 0600));
}
C
cc -shared -fPIC -o "$planted/libjpeg.so.62" "$planted/planted.c" || fail "cannot build the planted library"
cp "$planted/libjpeg.so.62" "$planted/libTELLUX.so"

# A style sheet is one of Qt's options the program does not take.
cat >"$planted/magenta.qss" <<'QSS'
* { background: rgb(255, 0, 255); color: rgb(255, 0, 255); }
QSS
cd "$planted"
code=0
"$program" -stylesheet "$planted/magenta.qss" >"$artifacts/stylesheet.log" 2>&1 || code=$?
[ "$code" -eq 2 ] || fail "a style sheet option gave exit code $code, not 2"
grep -q "'stylesheet'" "$artifacts/stylesheet.log" || fail "the refusal does not name the option"
! xdotool search --name '^Setup$' >/dev/null 2>&1 || fail "a window opened for a refused command line"

# Started from that folder with the old start-up hook in its environment.
export RXLINE_BENCH_STARTUP=1
start_session
main=$(wait_window '^Setup$') || fail "no main window on the X server"
wait_window '^Instructions for Settings utility$' 50 >/dev/null || fail "help window did not appear"
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the program ended by itself (an environment variable was obeyed?)"
[ ! -e planted-library-ran ] || fail "a library from the working directory was loaded"
[ ! -s "$artifacts/program.log" ] || ! grep -q '^first-paint' "$artifacts/program.log" ||
  fail "the program reported start-up timings"
screenshot outside-influence
close_window "$main"
wait_exit || fail "exit code $?"

# Copied away from its driver library, the program finds none and does not
# start; the one in the working directory is never taken instead.
mkdir "$planted/alone"
cp "$program" "$planted/alone/"
"$planted/alone/$(basename "$program")" >"$artifacts/alone.log" 2>&1 && fail "the program started without its driver library"
[ ! -e planted-library-ran ] || fail "the driver library in the working directory was loaded"
echo "outside influence: ok"
