#!/usr/bin/env bash
# Every window of the shell and the editor is shown whatever the window manager does, seen from outside on Xvfb:
# with none at all, with openbox started after the window is up, at the same moment as the program (a few tries),
# after a stand-in for a starting window manager that loses the program's map request (map_request_swallower), and
# when openbox is replaced by a new instance while the window is up. "Shown" is the X server's word: the program's
# window is viewable (xdotool --onlyvisible); under a window manager it also carries WM_STATE Normal.
#
# Every program is started with a deadline and ended again on exit; each case has an X server of its own.
#
# Usage: run_window_mapping.sh LUMIRRA_BINARY MENUFORGE_BINARY SWALLOWER_BINARY
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 LUMIRRA_BINARY MENUFORGE_BINARY SWALLOWER_BINARY" >&2
  exit 2
fi
lumirra_binary=$(realpath "$1")
menuforge_binary=$(realpath "$2")
swallower=$(realpath "$3")
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || {
    echo "window_mapping: $tool is missing; scripts/install-deps installs it" >&2
    exit 1
  }
done

source "$(dirname "$0")/../support/process_groups.sh" mapping

failures=0
fail() {
  echo "window_mapping: FAIL: $*" >&2
  failures=$((failures + 1))
}

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# The demo disc straight to its menu: no welcome text, start picture or music, so the menu is the first window.
disc="$scratch/disc"
cp -r "$(dirname "$0")/../../examples/demo-disc" "$disc"
sed -i -e 's/^WelcomeWindow=.*/WelcomeWindow=N\r/' -e 's/^StartPic=.*/StartPic=N\r/' \
  -e 's/^StartMus=.*/StartMus=N\r/' -e 's/^BkgMus1=.*/BkgMus1=N\r/' "$disc/lumirra.ini"
cp "$lumirra_binary" "$disc/lumirra"

# ---- one X server per case ----

x_pid=""
start_x() {
  rm -f "$scratch/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
  x_pid=$!
  started+=($x_pid)
  disown
  within 10 test -s "$scratch/display" || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; return 1; }
  export DISPLAY=":$(head -n 1 "$scratch/display")"
}

wm_pid=""
start_wm() { # extra openbox options
  openbox "$@" >>"$scratch/openbox.log" 2>&1 &
  wm_pid=$!
  started+=($wm_pid)
  disown
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

program_pid=""
start_program() { # lumirra | menuforge
  if [ "$1" = lumirra ]; then
    (cd "$disc" && exec ./lumirra) >"$scratch/program.log" 2>&1 &
  else
    (cd "$scratch" && exec "$menuforge_binary") >"$scratch/program.log" 2>&1 &
  fi
  program_pid=$!
  started+=($program_pid)
  disown
}

# The program's viewable top-level window, or nothing.
shown_window() { xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | head -n 1; }
shown() { [ -n "$(shown_window)" ]; }
managed() {
  local window
  window=$(shown_window)
  [ -n "$window" ] && xprop -id "$window" WM_STATE 2>/dev/null | grep -q 'window state: Normal'
}

end_case() {
  local pid
  for pid in "$program_pid" "$wm_pid" "$x_pid"; do
    [ -n "$pid" ] && end_group "$pid"
  done
  program_pid="" wm_pid="" x_pid=""
}

# Says what the program's windows are when a case misses.
describe() { # case
  local window
  echo "window_mapping: $1: the program's windows:" >&2
  for window in $(xdotool search --pid "$program_pid" 2>/dev/null); do
    xprop -id "$window" WM_NAME WM_STATE >&2
    xwininfo -id "$window" 2>/dev/null | grep 'Map State' >&2
  done
  tail -n 5 "$scratch/program.log" >&2
}

# ---- the cases ----

case_none() { # program
  start_x || return
  start_program "$1"
  within 40 shown || { describe "$1 without a window manager"; fail "$1: not shown without a window manager"; }
  end_case
}

case_late() {
  start_x || return
  start_program "$1"
  if within 40 shown; then
    start_wm
    within 10 wm_running || fail "openbox did not start"
    within 20 managed || { describe "$1, openbox late"; fail "$1: not shown once openbox started late"; }
  else
    describe "$1 before openbox"
    fail "$1: not shown before openbox started"
  fi
  end_case
}

case_same_moment() { # program try
  start_x || return
  start_wm
  start_program "$1"
  within 40 managed || { describe "$1, same moment $2"; fail "$1: not shown when started with openbox (try $2)"; }
  end_case
}

case_lost_request() {
  start_x || return
  "$swallower" 1500 60000 >"$scratch/swallower.log" 2>&1 &
  local swallower_pid=$!
  started+=($swallower_pid)
  disown
  if ! read_line_within "$scratch/swallower.log" 10 >/dev/null; then
    fail "the stand-in window manager did not start"
    end_case
    return
  fi
  start_program "$1"
  within 60 bash -c "! kill -0 $swallower_pid 2>/dev/null"
  if ! grep -q 'swallowed a map request' "$scratch/swallower.log"; then
    fail "$1: the stand-in window manager saw no map request"
  else
    start_wm
    within 10 wm_running || fail "openbox did not start"
    within 20 managed || { describe "$1, lost map request"; fail "$1: not shown after its map request was lost"; }
  fi
  end_group "$swallower_pid"
  end_case
}

case_restart() {
  start_x || return
  start_wm
  within 10 wm_running || fail "openbox did not start"
  start_program "$1"
  if within 40 managed; then
    local old=$wm_pid
    start_wm --replace
    within 10 bash -c "! kill -0 $old 2>/dev/null" || fail "the first openbox was not replaced"
    within 20 managed || { describe "$1, openbox replaced"; fail "$1: not shown after openbox was replaced"; }
  else
    describe "$1 under openbox"
    fail "$1: not shown under openbox"
  fi
  end_case
}

for program in lumirra menuforge; do
  for case in none late "same_moment 1" "same_moment 2" "same_moment 3" lost_request restart; do
    before=$failures
    # shellcheck disable=SC2086
    case_${case% *} "$program" ${case#* }
    [ "$failures" -eq "$before" ] && echo "window_mapping: $program, ${case}: shown"
  done
done

if [ "$failures" -ne 0 ]; then
  echo "window_mapping: $failures failure(s)" >&2
  exit 1
fi
echo "window_mapping: every case shown"
