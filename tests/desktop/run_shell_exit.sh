#!/usr/bin/env bash
# The shell's process ends soon after its last window is gone, also while music plays (a MIDI track through the
# synthesiser, a WAVE track through GStreamer) to a sound server of its own: the menu is closed with Esc and the
# time from the window's unmapping to the process's end must stay under one second. The bound is generous on
# purpose (the ending takes a few hundredths of a second here, under the sanitizers too): it is no measurement, it
# catches an ending that waits for something (a media teardown, a thread, a drain of the audio buffer). Each
# variant is tried three times; the times are printed.
#
# Usage: run_shell_exit.sh LUMIRRA_BINARY
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 LUMIRRA_BINARY" >&2
  exit 2
fi
lumirra_binary=$(realpath "$1")
for tool in Xvfb openbox xdotool xwininfo pulseaudio; do
  command -v "$tool" >/dev/null || {
    echo "shell_exit: $tool is missing; scripts/install-deps installs it" >&2
    exit 1
  }
done

source "$(dirname "$0")/../support/process_groups.sh" exit

failures=0
fail() {
  echo "shell_exit: FAIL: $*" >&2
  failures=$((failures + 1))
}

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# A sound server with one null sink, so that the music really plays.
cat >"$scratch/server.pa" <<PA
load-module module-null-sink sink_name=null rate=44100
load-module module-native-protocol-unix socket=$XDG_RUNTIME_DIR/native auth-anonymous=1
set-default-sink null
PA
pulseaudio -n -F "$scratch/server.pa" --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
  --system=no >"$scratch/pulse.log" 2>&1 &
started+=($!)
disown
within 10 test -S "$XDG_RUNTIME_DIR/native" || { cat "$scratch/pulse.log" >&2; fail "pulseaudio did not start"; exit 1; }
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/native"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
started+=($!)
disown
within 10 test -s "$scratch/display" || { cat "$scratch/xvfb.log" >&2; fail "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"
openbox >"$scratch/openbox.log" 2>&1 &
started+=($!)
disown
within 10 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" || fail "openbox did not start"

now() { date +%s%N; }

for track in 'music\track1.mid,0008' 'music\track2.wav,0006'; do
  disc="$scratch/disc-${track:6:6}"
  cp -r "$(dirname "$0")/../../examples/demo-disc" "$disc"
  sed -i -e 's/^WelcomeWindow=.*/WelcomeWindow=N\r/' -e 's/^StartPic=.*/StartPic=N\r/' \
    -e "s/^BkgMus1=.*/BkgMus1=${track//\\/\\\\}\r/" "$disc/lumirra.ini"
  cp "$lumirra_binary" "$disc/lumirra"
  for try in 1 2 3; do
    (cd "$disc" && exec ./lumirra) >"$scratch/lumirra.log" 2>&1 &
    pid=$!
    started+=($pid)
    disown
    window=""
    within 40 bash -c "xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -q ." &&
      window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    if [ -z "$window" ]; then
      fail "$track: the menu did not open (try $try)"
      end_group "$pid"
      continue
    fi
    sleep 2 # the track plays
    gone="" ended=""
    for ((i = 0; i < 1000; i++)); do # at most ten seconds
      # Esc, again every two seconds while the window stays (a key can go astray while the focus moves); the time
      # counts from the window's going, so a second key changes nothing of it.
      if [ -z "$gone" ] && ((i % 200 == 0)); then
        timeout 5 xdotool windowactivate --sync "$window" key Escape 2>/dev/null
      fi
      if [ -z "$gone" ] && ! xwininfo -id "$window" 2>/dev/null | grep -q IsViewable; then gone=$(now); fi
      if ! kill -0 "$pid" 2>/dev/null; then
        ended=$(now)
        break
      fi
      sleep 0.01
    done
    if [ -z "$ended" ] || [ -z "$gone" ]; then
      fail "$track: the shell did not end within ten seconds of Esc (try $try)"
      end_group "$pid"
      continue
    fi
    ms=$(((ended - gone) / 1000000))
    echo "shell_exit: $track: the process ended ${ms} ms after its window (try $try)"
    [ "$ms" -lt 1000 ] || fail "$track: the process lingered ${ms} ms after its window (try $try)"
  done
done

if [ "$failures" -ne 0 ]; then
  echo "shell_exit: $failures failure(s)" >&2
  exit 1
fi
