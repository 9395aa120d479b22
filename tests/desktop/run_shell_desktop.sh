#!/usr/bin/env bash
# The built shell on a real X server with a window manager, measured from outside as a user sees it: where its
# windows and message boxes are, frame and caption included, and what the window manager lets the user do with
# them; and menuforge-cli preview of the same menu, which must show the window as the live one is.
#
# Starts, each with a deadline and all ended again on exit whatever happens: Xvfb with a 1024 x 768 screen on a
# display number it picks itself (-displayfd), openbox with its default settings, and for each case a copy of the
# built lumirra in a scratch folder beside that case's lumirra.ini. Windows are read with xwininfo and xprop (the
# outer rectangle is the client rectangle grown by _NET_FRAME_EXTENTS), pressed with xdotool and photographed
# with desktop_probe.
# Every wait polls until the expected state or a deadline; a case that misses prints what it saw last.
#
# Usage: run_shell_desktop.sh LUMIRRA_BINARY MENUFORGE_CLI_BINARY DESKTOP_PROBE_BINARY
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 LUMIRRA_BINARY MENUFORGE_CLI_BINARY DESKTOP_PROBE_BINARY" >&2
  exit 2
fi
lumirra_binary=$1
cli_binary=$2
probe=$3
fail_setup() {
  echo "shell_desktop: $1; scripts/install-deps installs what this test needs, so the setup is broken." >&2
  exit 1
}
for tool in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || fail_setup "$tool is missing"
done
for binary in "$lumirra_binary" "$cli_binary" "$probe"; do
  [ -x "$binary" ] || { echo "shell_desktop: no program at $binary" >&2; exit 1; }
done

# A scratch folder and background jobs in process groups of their own, all ended on exit.
source "$(dirname "$0")/../support/process_groups.sh" desktop

failures=0
fail() {
  echo "shell_desktop: FAIL: $*" >&2
  failures=$((failures + 1))
}

# Qt's and the font machinery's caches live to the end of a process: no program here is judged by its leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# ---- the desktop ----

# The window manager reads its settings from the scratch home, where there are none: openbox's defaults.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
started+=($!)
disown
within 10 test -s "$scratch/display" || { cat "$scratch/xvfb.log" >&2; fail_setup "Xvfb did not start"; }
export DISPLAY=":$(head -n 1 "$scratch/display")"

openbox >"$scratch/openbox.log" 2>&1 &
started+=($!)
disown
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
within 10 wm_running || { cat "$scratch/openbox.log" >&2; fail_setup "openbox did not start"; }

# ---- reading windows ----

# The visible top-level window whose title is exactly $1, or nothing.
window_named() { # title
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# "WxH+X+Y" of a window's outer rectangle (client grown by the frame the window manager reports).
outer_of() { # window id
  local info extents l r t b x y w h
  [ -n "$1" ] || return 1
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
  [ -n "$extents" ] || return 1
  IFS=', ' read -r l r t b <<<"$extents"
  echo "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))"
}

# "X Y": the screen position of client point (cx, cy) of a window.
client_to_screen() { # window id, cx, cy
  local info x y
  [ -n "$1" ] || return 1
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  echo "$((x + $2)) $((y + $3))"
}

last_outer=""
outer_is() { # title, expected WxH+X+Y
  local id
  id=$(window_named "$1")
  [ -n "$id" ] || { last_outer="(no window)"; return 1; }
  last_outer=$(outer_of "$id") || { last_outer="(not framed)"; return 1; }
  [ "$last_outer" = "$2" ]
}

expect_outer() { # what, title, expected WxH+X+Y
  within 10 outer_is "$2" "$3" || fail "$1: the outer rectangle is $last_outer, not $3"
}

# A fixed window: the window manager offers neither resizing nor maximising.
expect_fixed() { # what, title
  local id actions
  id=$(window_named "$2")
  [ -n "$id" ] || { fail "$1: no window"; return; }
  actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
  if grep -Eq '_NET_WM_ACTION_(RESIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT)' <<<"$actions"; then
    fail "$1: the window manager may resize or maximise it: $actions"
  fi
}

# A box centred on the screen: the middle of its outer rectangle within a pixel of the screen's middle.
box_centred() { # title
  local id geometry w h x y
  id=$(window_named "$1")
  [ -n "$id" ] || { last_outer="(no window)"; return 1; }
  geometry=$(outer_of "$id") || { last_outer="(not framed)"; return 1; }
  last_outer=$geometry
  IFS='x+' read -r w h x y <<<"$geometry"
  local dx=$((2 * x + w - 1024)) dy=$((2 * y + h - 768))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

expect_centred_box() { # what, title
  within 10 box_centred "$2" || fail "$1: the box is at $last_outer, not centred on the 1024 x 768 screen"
}

click_client() { # window title, cx, cy
  local id point
  id=$(window_named "$1")
  point=$(client_to_screen "$id" "$2" "$3") || return 1
  # shellcheck disable=SC2086
  timeout 10 xdotool mousemove $point click 1
}

# ---- the shell ----

shell_pid=""
# Starts the shell on the configuration read from stdin (not from a pipe: the shell's pid must reach this shell);
# its folder holds lumirra.ini and the shell.
start_shell() { # case name
  local disc="$scratch/$1"
  mkdir -p "$disc"
  cat >"$disc/lumirra.ini"
  cp "$lumirra_binary" "$disc/lumirra"
  QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 "$disc/lumirra" >"$disc/lumirra.log" 2>&1 &
  shell_pid=$!
  started+=($shell_pid)
  disown
}

stop_shell() {
  end_group "$shell_pid"
}

# A menu of one section with no action buttons, only the full-screen and exit buttons (n = 0, E = 0): button 1023
# sits at client (W - 170, 118), 140 x 25, in either mode.
menu() { # StartFullScreen value, extra lines
  cat <<EOF
[Settings]
WindowHeader=Desktop test
NameBig=Desktop test
SelSectionNum=1
AmountOfSections=2
FastExit=Y
[Window]
WindowXY=0640,0425
WelcomeXY=0400,0300
CommentWindowY=65
StartFullScreen=$1
[Buttons]
Btn1=N
Btn2=N
Btn3=N
Btn4=N
Btn5=N
Btn6=N
Btn7=N
Btn8=N
BtnsXY=0140,0025
BtnsYInterval=5
ExitBtnInterval=0
MaxBtn=Full screen,000
MinBtn=Window,000
ExitBtn=Exit,000
VisibleFSButton=Y
[Pictures]
StartPic=N
Logotip=N
[Section_1]
SecName=One
AmountOfProgs=0
[Section_2]
SecName=Two
AmountOfProgs=0
$2
EOF
}

windowed=640x425+192+157
full=1024x738+0+0

# Windowed start, then the full-screen button twice: the configured rectangle, the screen less 30 rows, and the
# configured rectangle again.
start_shell windowed < <(menu N "[Messages]
WelcomeWindow=N")
expect_outer "windowed start" "Desktop test" "$windowed"
expect_fixed "windowed start" "Desktop test"
click_client "Desktop test" $((640 - 170 + 20)) $((118 + 10)) || fail "cannot press the full-screen button"
expect_outer "first press" "Desktop test" "$full"
expect_fixed "first press" "Desktop test"
click_client "Desktop test" $((1024 - 170 + 20)) $((118 + 10)) || fail "cannot press the full-screen button"
expect_outer "second press" "Desktop test" "$windowed"
stop_shell

# The body of the window: a quick click on it (press and release at once) is a click, and the window stays where
# it is while the pointer then goes on with no button held; a drag with the button held moves the window with it.
start_shell body < <(menu N "[Messages]
WelcomeWindow=N")
expect_outer "window to click" "Desktop test" "$windowed"
body=$(client_to_screen "$(window_named "Desktop test")" 5 300)
# shellcheck disable=SC2086
timeout 10 xdotool mousemove $body click 1 || fail "cannot click the window's body"
timeout 10 xdotool mousemove_relative -- 60 40 sleep 0.2 mousemove_relative -- 60 40 sleep 0.2 mousemove 1000 700
for _ in 1 2 3 4 5; do
  outer_is "Desktop test" "$windowed" || { fail "a quick click on the body left the window following the pointer: $last_outer"; break; }
  sleep 0.1
done
read -r bx by <<<"$body"
# A hand's pace: the window manager takes the pointer between the steps.
timeout 10 xdotool mousemove "$bx" "$by" mousedown 1 sleep 0.2 mousemove $((bx + 20)) $((by + 15)) sleep 0.2 \
  mousemove $((bx + 60)) $((by + 45)) sleep 0.2 mousemove $((bx + 100)) $((by + 75)) sleep 0.2 mouseup 1 \
  || fail "cannot drag the body"
moved_away() {
  outer_is "Desktop test" "$windowed" && return 1
  local w h x y
  IFS='x+' read -r w h x y <<<"$last_outer"
  [ "$w" = 640 ] && [ "$h" = 425 ] && [ "$x" -gt 192 ] && [ "$y" -gt 157 ]
}
within 10 moved_away || fail "a drag on the body did not move the window right and down: $last_outer"
stop_shell

# The preview of the same menu on the same screen is the live window's picture: its client area pixel for pixel,
# but for the clock's frame (client 460, 5, 165 x 95 of the 640-wide window). The pointer goes out of the way
# first, so no button shows a hover.
start_shell preview < <(menu N "[Messages]
WelcomeWindow=N")
expect_outer "window to preview" "Desktop test" "$windowed"
timeout 10 xdotool mousemove 1023 767
grabbed() { "$probe" grab "$scratch/live.png" && [ -s "$scratch/live.png" ]; }
client=$(client_to_screen "$(window_named "Desktop test")" 0 0)
if ! within 10 grabbed; then
  fail "cannot photograph the screen"
elif ! QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 timeout 60 \
  "$cli_binary" preview "$scratch/preview/lumirra.ini" --screen 1024x768 "$scratch/preview.png" 2>"$scratch/preview.log"
then
  fail "preview failed: $(cat "$scratch/preview.log")"
elif [ "$client" != "193 177" ]; then
  fail "the live client area starts at $client, not at 193 177"
elif ! difference=$("$probe" same "$scratch/live.png" "$scratch/preview.png" 193,177,638,404 653,182,166,96); then
  fail "the preview differs from the live window: $difference"
fi
stop_shell

# Action buttons with icons, disabled while no program is picked: the preview greys their icons as the live
# window does.
start_shell icons < <(menu N "[Messages]
WelcomeWindow=N" | sed -e 's/^Btn1=N$/Btn1=Setup,011,S/' -e 's/^Btn2=N$/Btn2=Read me,041,T/' \
  -e 's/^Btn3=N$/Btn3=Folder,031,O/')
expect_outer "window with icons" "Desktop test" "$windowed"
timeout 10 xdotool mousemove 1023 767
if ! within 10 grabbed; then
  fail "cannot photograph the screen"
elif ! QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 timeout 60 \
  "$cli_binary" preview "$scratch/icons/lumirra.ini" --screen 1024x768 "$scratch/preview.png" 2>"$scratch/preview.log"
then
  fail "preview with icons failed: $(cat "$scratch/preview.log")"
elif ! difference=$("$probe" same "$scratch/live.png" "$scratch/preview.png" 193,177,638,404 653,182,166,96); then
  fail "the preview with disabled icons differs from the live window: $difference"
fi
stop_shell

# Full-screen start: the caption bar is on the screen, at its top, and the full-screen preview is the live
# window's picture too, but for the clock's frame (client 844, 5, 165 x 95 of the 1024-wide window).
start_shell fullscreen < <(menu Y "[Messages]
WelcomeWindow=N")
expect_outer "full-screen start" "Desktop test" "$full"
timeout 10 xdotool mousemove 1023 767
client=$(client_to_screen "$(window_named "Desktop test")" 0 0)
if ! within 10 grabbed; then
  fail "cannot photograph the screen"
elif ! QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8 timeout 60 \
  "$cli_binary" preview "$scratch/fullscreen/lumirra.ini" --screen 1024x768 --full-screen "$scratch/preview.png" \
  2>"$scratch/preview.log"
then
  fail "full-screen preview failed: $(cat "$scratch/preview.log")"
elif [ "$client" != "1 20" ]; then
  fail "the live full-screen client area starts at $client, not at 1 20"
elif ! difference=$("$probe" same "$scratch/live.png" "$scratch/preview.png" 1,20,1022,717 845,25,166,96); then
  fail "the full-screen preview differs from the live window: $difference"
fi
click_client "Desktop test" $((1024 - 170 + 20)) $((118 + 10)) || fail "cannot press the full-screen button"
expect_outer "full-screen start, first press" "Desktop test" "$windowed"
click_client "Desktop test" $((640 - 170 + 20)) $((118 + 10)) || fail "cannot press the full-screen button"
expect_outer "full-screen start, second press" "Desktop test" "$full"
stop_shell

# The welcome window: WelcomeXY is its outer size, centred: 400 x 300 at (312, 234).
mkdir -p "$scratch/welcome"
printf 'Welcome!\r\n' >"$scratch/welcome/hello.txt"
start_shell welcome < <(menu N "[Messages]
WelcomeWindow=hello.txt
WelcomeHeader=Hello there
WelcomeFunc=LICENSE
[Buttons]
WelcomeOK=Yes
WelcomeCancel=No")
expect_outer "welcome window" "Hello there" 400x300+312+234
expect_fixed "welcome window" "Hello there"
stop_shell

# Message boxes shown before the main window is: centred on the screen.
mkdir -p "$scratch/missing"
cp "$lumirra_binary" "$scratch/missing/lumirra"
(
  cd "$scratch/missing" || exit 1
  QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 ./lumirra >lumirra.log 2>&1
) &
shell_pid=$!
started+=($shell_pid)
disown
expect_centred_box "missing configuration" "lumirra"
stop_shell

start_shell logo < <(menu N "[Messages]
WelcomeWindow=N
[Pictures]
Logotip=no-such-logo.png")
expect_centred_box "logo error" "CPicture Error"
stop_shell

start_shell programs < <(menu N "[Messages]
WelcomeWindow=N
[Section_1]
SecName=One
AmountOfProgs=101")
expect_centred_box "too many programs" "Ошибка"
stop_shell

if [ "$failures" -ne 0 ]; then
  echo "shell_desktop: $failures check(s) failed" >&2
  exit 1
fi
echo "shell_desktop: all checks passed"
