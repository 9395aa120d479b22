#!/usr/bin/env bash
# End to end: lumirra.exe started from a disc folder whose name has a blank and a Cyrillic letter, on an X server
# with a window manager, under Wine. The test finds the main window by its title, picks the program with a mouse
# click, presses Run, and checks that the program it started (a small Windows program that records its working
# folder) ran in the program's folder of the disc. A pipe named as the logo must not hang the shell: its error box
# is answered and the menu opens. Escape ends the shell with exit status 0.
#
#   run_shell_e2e.sh WINE_DESKTOP LUMIRRA_EXE RECORDER_EXE PROBE_EXE WORK_DIR
#
# Every wait has a deadline; every process the test starts (Xvfb, openbox, the Wine programs) is ended on exit.
set -euo pipefail

wine_run=$1
shell_exe=$2
recorder_exe=$3
probe_exe=$4
work=$5

for tool in Xvfb openbox xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "run_shell_e2e: $tool is missing (scripts/install-deps installs it)" >&2
        exit 1
    fi
done

rm -rf "$work"
mkdir -p "$work"
xvfb_pid=
wm_pid=
shell_pid=
cleanup() {
    [ -n "$shell_pid" ] && kill "$shell_pid" 2>/dev/null || true
    # The prefix is this test's own: ending its server ends every Windows program the test started.
    WINEPREFIX="$(dirname "$wine_run")/wine-prefix-desktop" timeout 30 wineserver -k 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT

fail() {
    echo "run_shell_e2e: $*" >&2
    exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# An X server on a display nobody uses, and a window manager on it.
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 20 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is ready once it has published its desktops.
wait_for 60 xdotool get_num_desktops >/dev/null 2>&1 || fail "openbox did not start"

# The disc: the shell, its configuration (UTF-8, Cyrillic texts), a program in a folder with a blank in its name,
# and a pipe where the logo should be.
disc="$work/disc Ж"
mkdir -p "$disc/tools/my rec" "$disc/pics"
cp "$shell_exe" "$disc/lumirra.exe"
cp "$recorder_exe" "$disc/tools/my rec/record.exe"
mkfifo "$disc/pics/logo.png"
title='Проверка Ж'
printf '%s\r\n' \
    '[Settings]' "WindowHeader=$title" 'NameBig=Диск' 'NameSmall=проверки' 'SelSectionNum=1' 'AmountOfSections=1' \
    'FastExit=N' '' \
    '[Window]' 'WindowXY=0640,0425' 'CommentWindowY=60' '' \
    '[Buttons]' 'Btn1=Запуск,021,S' 'Btn2=N' 'Btn3=N' 'Btn4=N' 'Btn5=N' 'Btn6=N' 'Btn7=N' 'Btn8=N' \
    'ExitBtn=Выход,023' 'BtnsXY=0140,0025' 'BtnsYInterval=5' 'Style=METAL' '' \
    '[Messages]' 'WelcomeWindow=N' '' \
    '[Pictures]' 'StartPic=N' 'Logotip=pics\logo.png' '' \
    '[Music]' 'BkgMus1=N' '' \
    '[Section_1]' 'SecName=Программы' 'AmountOfProgs=1' 'Name_1=Записать папку' 'Dir_1=tools\my rec\' \
    'Btn1_1=record.exe' 'Btn2_1=N' 'Btn3_1=N' 'Btn4_1=N' 'Btn5_1=N' 'Btn6_1=N' 'Btn7_1=N' 'Btn8_1=N' \
    'Comment1_1=Пишет свою рабочую папку' >"$disc/lumirra.ini"

export LANG=C.UTF-8 LC_ALL=C.UTF-8
(cd "$disc" && exec "$wine_run" lumirra.exe) >"$work/shell.log" 2>&1 &
shell_pid=$!

# Presses key in the window titled like the pattern until no such window is left (Wine may make a window's X
# window anew while it settles, so each try looks it up again). The key goes to the focused window as a real key
# press: sent to a named window, its release would be lost when the press closes that window, and the key would
# then repeat into the next window.
press_until_gone() {
    local pattern=$1 key=$2
    local deadline=$((SECONDS + 30)) window
    while window=$(xdotool search --name "$pattern" 2>/dev/null | head -n1) && [ -n "$window" ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
        xdotool key "$key" >/dev/null 2>&1 || true
        sleep 0.5
    done
}

# The logo's error box comes first, while the menu is not yet shown.
wait_for 90 xdotool search --name '^CPicture Error$' >/dev/null 2>&1 || fail "no error box for the pipe named as logo"
press_until_gone '^CPicture Error$' Return || fail "the error box did not close"

wait_for 60 xdotool search --name "^$title\$" >/dev/null 2>&1 || fail "the main window titled $title did not appear"
xdotool windowactivate --sync "$(xdotool search --name "^$title\$" | head -n1)" >/dev/null 2>&1 || true

# Where the programs list and the Run button are, as Windows sees them (its screen is the X screen): sets left,
# top, right and bottom.
locate() {
    local found
    found=$(LUMIRRA_WINE_TIMEOUT=30 "$wine_run" "$probe_exe" rect "$title" "$1" 2>/dev/null | tr -d '\r') || return 1
    read -r left top right bottom <<<"$found"
    [ -n "${bottom:-}" ]
}
wait_for 30 locate 1001 || fail "no programs list"
xdotool mousemove --sync $((left + 30)) $((top + 8)) click 1
wait_for 30 locate 1002 || fail "no Run button"
xdotool mousemove --sync $(((left + right) / 2)) $(((top + bottom) / 2)) click 1

record="$disc/tools/my rec/cwd.txt"
wait_for 60 test -s "$record" || fail "the program was not started by the click on Run"
expected="Z:$(printf '%s' "$disc/tools/my rec" | tr '/' '\\')"
mapfile -t starts <"$record"
actual=${starts[0]}
[ "${#starts[@]}" -eq 1 ] || fail "the click on Run started the program ${#starts[@]} times: ${starts[*]}"
[ "$actual" = "$expected" ] || fail "the program ran in \"$actual\" instead of \"$expected\""

# Escape ends the shell at once, without the question; its exit status is 0.
press_until_gone "^$title\$" Escape || fail "Escape did not end the shell"
status=0
wait_for 30 bash -c "! kill -0 $shell_pid 2>/dev/null" || fail "the shell did not end"
wait "$shell_pid" || status=$?
shell_pid=
[ "$status" -eq 0 ] || fail "the shell ended with status $status"
echo "run_shell_e2e: the program ran in $actual"
