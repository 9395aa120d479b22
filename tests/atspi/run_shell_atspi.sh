#!/usr/bin/env bash
# Reads the menu shell the way a screen reader on a Linux desktop does.
#
# Starts, each with a deadline and all ended again on exit whatever happens:
#   - Xvfb on a display number it picks itself (-displayfd), because the shell needs a real X display for the
#     accessibility bridge (the offscreen platform has none);
#   - a private D-Bus session bus, so the test neither needs nor touches a desktop session;
#   - the accessibility bus launcher on that session bus; the registry daemon is started by the accessibility
#     bus on first use;
#   - the built lumirra, copied into a scratch folder beside the fixture's lumirra.ini (the shell reads the
#     configuration next to its own executable), with the bridge forced on;
#   - Debian's /usr/bin/python3 with pyatspi, which reads the desktop's tree and checks it (read_shell_tree.py).
#
# Usage: run_shell_atspi.sh LUMIRRA_BINARY FIXTURE_DISC_FOLDER READER_SCRIPT
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 LUMIRRA_BINARY FIXTURE_DISC_FOLDER READER_SCRIPT" >&2
  exit 2
fi
lumirra_binary=$1
disc=$2
reader=$3

python=/usr/bin/python3
bus_launcher=/usr/libexec/at-spi-bus-launcher
fail_setup() {
  echo "shell_atspi: $1; scripts/install-deps installs what this test needs, so the setup is broken." >&2
  exit 1
}
command -v Xvfb >/dev/null || fail_setup "Xvfb is missing"
command -v dbus-daemon >/dev/null || fail_setup "dbus-daemon is missing"
[ -x "$bus_launcher" ] || fail_setup "$bus_launcher is missing"
[ -x "$python" ] || fail_setup "$python is missing"
"$python" -c 'import pyatspi' 2>/dev/null || fail_setup "$python cannot import pyatspi"
[ -x "$lumirra_binary" ] || { echo "shell_atspi: no shell binary at $lumirra_binary" >&2; exit 1; }
[ -f "$disc/lumirra.ini" ] || { echo "shell_atspi: no lumirra.ini in $disc" >&2; exit 1; }

# A scratch folder and background jobs in process groups of their own, all ended on exit.
source "$(dirname "$0")/../support/process_groups.sh" atspi

show_log() { # name file
  if [ -s "$2" ]; then
    echo "---- $1 ----" >&2
    tail -n 60 "$2" >&2
  fi
}

# The X server writes its display number once it is listening.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
started+=($!)
disown
display=$(read_line_within "$scratch/display" 10) || {
  show_log Xvfb "$scratch/xvfb.log"
  echo "shell_atspi: Xvfb did not start" >&2
  exit 1
}
export DISPLAY=":$display"

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$scratch/bus" >"$scratch/dbus.log" 2>&1 &
started+=($!)
disown
DBUS_SESSION_BUS_ADDRESS=$(read_line_within "$scratch/bus" 10) || {
  show_log dbus-daemon "$scratch/dbus.log"
  echo "shell_atspi: the session bus did not start" >&2
  exit 1
}
export DBUS_SESSION_BUS_ADDRESS
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"

"$bus_launcher" --launch-immediately >"$scratch/bus-launcher.log" 2>&1 &
started+=($!)
disown

mkdir "$scratch/disc"
cp "$disc/lumirra.ini" "$scratch/disc/lumirra.ini"
cp "$lumirra_binary" "$scratch/disc/lumirra"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
  "$scratch/disc/lumirra" >"$scratch/lumirra.log" 2>&1 &
shell_pid=$!
started+=($shell_pid)
disown

timeout -k 5 60 "$python" "$reader" "$shell_pid"
status=$?
if [ $status -ne 0 ]; then
  [ $status -eq 124 ] && echo "shell_atspi: the reader ran out of time" >&2
  show_log lumirra "$scratch/lumirra.log"
  show_log at-spi-bus-launcher "$scratch/bus-launcher.log"
fi
exit $status
