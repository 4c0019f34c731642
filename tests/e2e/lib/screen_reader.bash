# Orca, the screen reader of Debian's desktops, listening to the program, and
# helpers that press keys and wait for what Orca says.  Source it after
# session.bash; the check runs under its own display and session bus.
#
# Orca writes each utterance to its debug log as a "SPEECH OUTPUT" line.  The
# log is a terminal, so that every line is written at once; speech goes to
# espeak-ng and from there to a sound device that discards it, since without
# one Orca stops speaking after its third utterance.  Orca, speech-dispatcher
# and their settings live in a temporary home.

# Exits 77 with a message where Orca or the accessibility bus is missing.
skip_without_screen_reader() {
  local missing=()
  command -v orca >/dev/null || missing+=(orca)
  command -v speech-dispatcher >/dev/null || missing+=(speech-dispatcher)
  [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] || missing+=(speech-dispatcher-espeak-ng)
  [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
  command -v dbus-run-session >/dev/null || missing+=(dbus)
  command -v script >/dev/null || missing+=(bsdutils)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: the screen reader check needs ${missing[*]} (scripts/install-deps.sh installs them)"
    exit 77
  fi
}

# Re-runs the calling script on a private session bus, with a private
# accessibility bus on it and a temporary home; the program then started
# talks to that bus.
screen_reader_session() {
  if [ -z "${RXLINE_E2E_BUS:-}" ]; then
    RXLINE_E2E_BUS=1 exec dbus-run-session -- bash "$0" "$@"
  fi
  temp_dir
  export HOME=$TEMP_DIR/home XDG_RUNTIME_DIR=$TEMP_DIR/runtime
  mkdir -p "$HOME/.config/speech-dispatcher"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  echo 'pcm.!default { type null }' >"$HOME/.asoundrc"
  cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
EOF
  start_accessibility_bus
  on_exit stop_speech_dispatcher
  export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  speech_log=$artifacts/orca.log
  : >"$speech_log"
  speech_mark=1
}

# Speech-dispatcher starts itself when Orca first speaks, and outlives it.
stop_speech_dispatcher() {
  local pid_file=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
  [ -f "$pid_file" ] || return 0
  stop_process_group "$(cat "$pid_file")"
}

# Starts Orca, replacing one already running, and waits until it speaks.
start_screen_reader() {
  local previous=${orca_group:-}
  mark_speech
  setsid script -q -f -a -c "orca --replace --debug-file=/dev/stdout" "$speech_log" >/dev/null 2>&1 &
  orca_group=$!
  on_exit "stop_process_group $orca_group"
  expect_spoken 'Screen reader on.' 30
  [ -z "$previous" ] || stop_process_group "$previous"
}

# Ends a process group and waits, a few seconds at most, until it is gone.
stop_process_group() {
  kill -- "-$1" 2>/dev/null || return 0
  for _ in $(seq 1 30); do
    kill -0 -- "-$1" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL -- "-$1" 2>/dev/null || true
}

mark_speech() { speech_mark=$(($(wc -l <"$speech_log") + 1)); }

# What Orca has said since the last mark, one utterance a line.
spoken() {
  tail -n +"$speech_mark" "$speech_log" | grep -a "SPEECH OUTPUT: '" | sed "s/.*SPEECH OUTPUT: '//; s/'[{ ].*//"
}

# Succeeds once Orca has said TEXT since the mark, within TENTHS of a second.
said_within() {
  local text=$1 tenths=$2
  for _ in $(seq 1 "$tenths"); do
    spoken | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  return 1
}

# Waits up to SECONDS (default 5) until Orca has said TEXT since the mark.
expect_spoken() {
  said_within "$1" $((${2:-5} * 10)) ||
    fail "Orca did not say \"$1\"; since the last key it said: $(spoken | tail -n 6 | tr '\n' '|')"
}

# Presses keys in the program, marking what Orca says from here on.
press() {
  mark_speech
  xdotool key --clearmodifiers "$@"
}

# Activates WINDOW, coming from the window AWAY, until Orca says TEXT: a
# screen reader just started may miss the first activation it is sent.
activate_until_spoken() {
  local away=$1 window=$2 text=$3
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$away" >/dev/null 2>&1 || true
    sleep 0.5
    mark_speech
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    said_within "$text" 30 && return 0
  done
  fail "activating the window never brought Orca to say \"$text\""
}

# Presses Tab until Orca says TEXT, at most LIMIT times (default 8).
tab_until_spoken() {
  local text=$1 limit=${2:-8}
  for _ in $(seq 1 "$limit"); do
    press Tab
    said_within "$text" 15 && return 0
  done
  fail "Tab never brought Orca to say \"$text\""
}
