#!/usr/bin/env bash
# The published demo disc on a minimal Debian 12 that has only the libraries the README leaves to the target (no
# Qt, no build tools), as a user of that system starts it.
#
#   1. The target: debootstrap's minbase of Debian 12 plus the packages of the README's list, kept in STATE_DIR
#      between runs and made again only when that list changes (the downloaded packages are kept there too). When
#      it has to be made and Debian's package registry cannot be reached, the test is skipped (exit 77) and says so.
#   2. The demo disc is published with the built CLI and shell into a scratch folder.
#   3. In a mount namespace of its own (so no mount outlives the test or shows outside it): /proc, /dev, the X
#      sockets, the sound server's socket, a fresh /tmp and the user's home are mounted into the target, and the
#      disc is bind-mounted read-only at /media/disc. The disc's autorun script is started there as an ordinary
#      user, on an Xvfb with a window manager of its own and a PulseAudio server with a null sink (both on the
#      host: the target has only their clients, as a desktop's programs do).
#   4. The start tune, MIDI, is heard on the null sink before the welcome window appears: the target has neither
#      libfluidsynth nor a sound bank, so it comes from the disc's. The welcome window and the menu window
#      appear; the shell maps the disc's Qt and libfluidsynth, and for the first background track, WAVE, the
#      media plugin with the target's GStreamer. The keyboard picks "Hello script" and presses Run (the script
#      reports through a stand-in zenity in the user's PATH), then "Text editor" and presses Read me (a stand-in
#      editor named by VISUAL) and Screenshot (the shell's own picture window).
#   5. Again with the target's GStreamer GL library and SDL2 hidden (so neither the media plugin nor libfluidsynth
#      can load): nothing is heard, the menu opens all the same, shows no message, and its buttons work.
#   6. Ending the autorun script ends the shell; nothing on the disc changed.
#
# Where mount namespaces are not allowed, it falls back to what needs no mount: the target's own loader lists
# what a copy of the disc's shell and plugins need, and every library must resolve; it says so clearly.
#
# Usage: run_disc_on_debian.sh CLI SHELL DEMO_DISC README STATE_DIR
set -uo pipefail

if [ $# -ne 5 ]; then
  echo "usage: $0 CLI SHELL DEMO_DISC README STATE_DIR" >&2
  exit 2
fi
cli=$1
shell_binary=$2
demo=$3
readme=$4
state=$5
name=published_disc_on_debian

# shellcheck source=debian_target.sh
. "$(dirname "$0")/debian_target.sh"

[ "$(id -u)" -eq 0 ] || skip "making and entering a Debian target needs root (debootstrap, chroot, mounts)"
for tool in debootstrap chroot unshare mount flock wget Xvfb openbox xdotool sha256sum pulseaudio parec od; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps installs what this test needs"
done
[ -x "$cli" ] && [ -x "$shell_binary" ] || fail "no built CLI or shell at $cli, $shell_binary"

namespaces=yes
unshare -m --propagation private true 2>/dev/null || namespaces=

# 1. The target
ensure_debian_target "$state" "$readme"
root=$debian_root
user_id=$debian_user_id
qt=$(find -L "$root/usr/lib" -name 'libQt*.so*' -print -quit 2>/dev/null)
[ -z "$qt" ] || fail "the target holds ${qt#"$root"}, but it must have no Qt"
# What the disc's MIDI music plays with must be the disc's own.
midi=$(find -L "$root/usr" \( -name 'libfluidsynth*' -o -iname '*.sf2' -o -iname '*.sf3' \) -print -quit 2>/dev/null)
[ -z "$midi" ] || fail "the target holds ${midi#"$root"}, but it must have no synthesiser or sound bank of its own"

# ------------------------------------------------------------------------------------------------------------
# Everything below is ended by the trap, whatever happens.
# shellcheck source=../support/background_jobs.sh
. "$(dirname "$0")/../support/background_jobs.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumirra-target.XXXXXX")
chmod 755 "$scratch"
cleanup() {
  end_started
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# 2. The published disc
disc=$scratch/disc
cp -a "$demo" "$disc" && chmod 755 "$disc" || fail "the demo disc could not be copied"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$cli" publish "$disc" --shell "$shell_binary" --overwrite >"$scratch/publish.log" 2>&1 || {
  cat "$scratch/publish.log" >&2
  fail "publishing the demo disc failed"
}
digest() { # folder: every name, mode and content
  (cd "$1" && find . -printf '%p %M\n' | LC_ALL=C sort && find . -type f -print0 | LC_ALL=C sort -z |
    xargs -0 sha256sum)
}
digest "$disc" >"$scratch/disc.before"

if [ -z "$namespaces" ]; then
  say "FALLBACK: mount namespaces are not allowed here, so the disc cannot be mounted read-only in the target"
  say "and no window is opened; only the target's own loader resolves a copy of the disc's shell and plugins."
  copy=$root/media/disc-copy
  rm -rf "$copy"
  cp -a "$disc" "$copy" || fail "the disc could not be copied into the target"
  loader=/lib64/ld-linux-x86-64.so.2
  status=0
  while IFS= read -r object; do
    inside=${object#"$root"}
    listing=$(chroot "$root" env LD_LIBRARY_PATH=/media/disc-copy/lumirra-lib "$loader" --list "$inside" 2>&1)
    if printf '%s\n' "$listing" | grep -q 'not found'; then
      say "on the target, ${inside#/media/disc-copy/} needs what is missing:"
      printf '%s\n' "$listing" | grep 'not found' >&2
      status=1
    fi
  done < <(printf '%s\n' "$copy/lumirra"; find "$copy/lumirra-lib/plugins" -name '*.so')
  rm -rf "$copy"
  [ $status -eq 0 ] && say "FALLBACK passed: every library of the disc resolves on the target"
  exit $status
fi

# The X server and its window manager, on the host; the target reaches the server through its socket.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
started+=($!)
display=$(read_line_within "$scratch/display" 10) || fail "Xvfb did not start"
export DISPLAY=":$display"
openbox >"$scratch/openbox.log" 2>&1 &
started+=($!)
# The sound server: its socket in a folder of its own that the target sees at /tmp/sound, with anonymous access
# (the user of the target is nobody the host knows); its own state elsewhere.
mkdir -p "$scratch/sound" "$scratch/sound-state"
chmod 755 "$scratch/sound"
printf '%s\n' 'load-module module-null-sink sink_name=null rate=44100' \
  "load-module module-native-protocol-unix socket=$scratch/sound/native auth-anonymous=1" \
  'set-default-sink null' >"$scratch/sound-state/server.pa"
HOME=$scratch/sound-state XDG_RUNTIME_DIR=$scratch/sound-state XDG_CONFIG_HOME=$scratch/sound-state \
  PULSE_RUNTIME_PATH=$scratch/sound-state pulseaudio -n -F "$scratch/sound-state/server.pa" --daemonize=no \
  --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes --system=no >"$scratch/pulseaudio.log" 2>&1 &
started+=($!)
for ((i = 0; i < 100; i++)); do
  [ -S "$scratch/sound/native" ] && break
  sleep 0.1
done
[ -S "$scratch/sound/native" ] || fail "the sound server did not start: $(tail -n 3 "$scratch/pulseaudio.log")"
export PULSE_SERVER=unix:$scratch/sound/native

# The user's home: stand-ins that record what the shell started, in place of a desktop's dialog and editor.
home=$scratch/home
mkdir -p "$home/bin" "$home/records"
cat >"$home/bin/zenity" <<'EOF'
#!/bin/sh
n=$(ls "$HOME/records" | grep -c '^zenity')
printf '%s\n' "$@" >"$HOME/records/zenity.$n"
EOF
cat >"$home/bin/editor" <<'EOF'
#!/bin/sh
printf '%s\n' "$@" >"$HOME/records/editor"
EOF
chmod 755 "$home/bin/zenity" "$home/bin/editor"
chown -R "$user_id:$user_id" "$home"

# Runs the disc's autorun as the user in the target, in the background; the process is the script itself (unshare
# and chroot end in exec). hidden: target files to hide for this run.
start_disc() { # log hidden...
  local log=$1
  shift
  # shellcheck disable=SC2016
  unshare -m --propagation private bash -c '
    set -e
    root=$1 disc=$2 home=$3 uid=$4 sound=$5
    shift 5
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mkdir "$root/tmp/.X11-unix" "$root/tmp/runtime" "$root/tmp/sound"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    mount --bind "$sound" "$root/tmp/sound"
    chown "$uid:$uid" "$root/tmp/runtime"
    chmod 700 "$root/tmp/runtime"
    mount --bind "$home" "$root/home/disc-user"
    mount --bind "$disc" "$root/media/disc"
    mount -o remount,bind,ro "$root/media/disc"
    for hidden in "$@"; do
      mount --bind /dev/null "$root$hidden"
    done
    exec chroot --userspec="$uid:$uid" "$root" /usr/bin/env -i HOME=/home/disc-user USER=disc-user \
      LOGNAME=disc-user PATH=/home/disc-user/bin:/usr/local/bin:/usr/bin:/bin DISPLAY="$DISPLAY" \
      LANG=C.UTF-8 XDG_RUNTIME_DIR=/tmp/runtime PULSE_SERVER=unix:/tmp/sound/native VISUAL=/home/disc-user/bin/editor \
      ASAN_OPTIONS="$ASAN_OPTIONS" UBSAN_OPTIONS="$UBSAN_OPTIONS" /media/disc/autorun
  ' start-disc "$root" "$disc" "$home" "$user_id" "$scratch/sound" "$@" >"$log" 2>&1 &
  disc_pid=$!
  started+=("$disc_pid")
}
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

window_within() { # pattern seconds: the first visible window whose name matches, while the disc still runs
  local pattern=$1 seconds=$2 i window
  for ((i = 0; i < seconds * 10; i++)); do
    kill -0 "$disc_pid" 2>/dev/null || return 1
    window=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
    [ -n "$window" ] && {
      printf '%s\n' "$window"
      return 0
    }
    sleep 0.1
  done
  return 1
}
file_within() { # file seconds
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
keys() { # window key...
  local window=$1 key
  shift
  for key in "$@"; do
    xdotool key --window "$window" "$key"
    sleep 0.2
  done
}
show_failure() { # log
  say "---- what the autorun script and the shell said ----"
  tail -n 40 "$1" >&2
  for record in "$home"/records/zenity.*; do
    [ -f "$record" ] && say "dialog: $(tr '\n' ' ' <"$record")"
  done
}
maps() { # pid fragment
  grep -q -- "$2" "/proc/$1/maps" 2>/dev/null
}
maps_within() { # pid seconds fragment...: all of them mapped, while the process runs
  local pid=$1 seconds=$2 i fragment missing
  shift 2
  for ((i = 0; i < seconds * 10; i++)); do
    missing=
    for fragment in "$@"; do
      maps "$pid" "$fragment" || missing=yes
    done
    [ -z "$missing" ] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# The loudest sample the sound server's null sink played while recording: 0 for silence.
loudest() { # recording (signed 16-bit samples)
  od -An -v -td2 -w2 "$1" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}

# One run of the disc; music: whether the target has what the disc's music needs.
run_disc() { # label music hidden...
  local label=$1 music=$2 log recording recorder
  shift 2
  log=$scratch/$label.log
  rm -f "$home"/records/*
  # What sounds before the welcome window is the start tune (the background music starts with the menu).
  recording=$scratch/$label.pcm
  parec -d null.monitor --format=s16le --rate=11025 --channels=1 --raw >"$recording" 2>"$scratch/parec.log" &
  recorder=$!
  started+=("$recorder")
  start_disc "$log" "$@"
  local welcome menu shell_pid heard
  welcome=$(window_within '^Licence$' 60) || {
    show_failure "$log"
    fail "$label: the welcome window did not appear"
  }
  end_group "$recorder"
  heard=$(loudest "$recording")
  if [ "$music" = yes ]; then
    [ "$heard" -gt 300 ] || fail "$label: the start tune, MIDI, was not heard (loudest sample $heard)"
  else
    [ "$heard" -eq 0 ] || fail "$label: music was heard although the target lacks what plays it"
  fi
  keys "$welcome" Tab space # to "I agree", and press it
  menu=$(window_within '^Lumirra demo disc$' 30) || {
    show_failure "$log"
    fail "$label: the menu window did not appear"
  }
  shell_pid=$(xdotool getwindowpid "$menu")
  [ -n "$shell_pid" ] && [ -r "/proc/$shell_pid/maps" ] || fail "$label: the menu window has no process"
  [ "$(stat -c %u "/proc/$shell_pid")" = "$user_id" ] || fail "$label: the shell does not run as the ordinary user"
  maps "$shell_pid" /media/disc/lumirra-lib/libQt6Core.so.6 || fail "$label: the shell has not mapped the disc's Qt"
  if [ "$music" = yes ]; then
    maps "$shell_pid" /media/disc/lumirra-lib/libfluidsynth.so.3 ||
      fail "$label: the start tune did not play through the disc's libfluidsynth"
    # The first background track is WAVE, which the media framework plays.
    maps_within "$shell_pid" 20 /media/disc/lumirra-lib/plugins/multimedia/libgstreamermediaplugin.so \
      /usr/lib/x86_64-linux-gnu/libgstreamer-1.0.so ||
      fail "$label: the disc's WAVE track did not load the media plugin with the target's GStreamer"
  else
    ! maps "$shell_pid" libfluidsynth.so || fail "$label: libfluidsynth loaded without a library it needs"
    ! maps "$shell_pid" libgstreamermediaplugin.so || fail "$label: the media plugin loaded without its library"
  fi
  # Music that cannot play is silent: the menu is the shell's only window.
  local windows
  windows=$(xdotool search --onlyvisible --pid "$shell_pid" 2>/dev/null | wc -l)
  [ "$windows" -eq 1 ] || fail "$label: the shell shows $windows windows, where its menu should be the only one"

  # "Tools and documents", "Hello script", Run: the disc's script runs in its own folder.
  keys "$menu" End Tab Home Tab Tab Tab space
  file_within "$home/records/zenity.0" 20 || {
    show_failure "$log"
    fail "$label: Run of \"Hello script\" started nothing"
  }
  grep -q '^Started in: /media/disc/tools/hello$' "$home/records/zenity.0" ||
    fail "$label: the script ran elsewhere: $(tr '\n' ' ' <"$home/records/zenity.0")"
  # Back to the sections, "Office", "Text editor", Read me and Screenshot.
  keys "$menu" shift+Tab shift+Tab shift+Tab shift+Tab Home Tab Home Tab Tab Tab Tab Tab space
  file_within "$home/records/editor" 20 || fail "$label: Read me of \"Text editor\" opened no editor"
  grep -qx '/media/disc/soft/editor/readme.txt' "$home/records/editor" ||
    fail "$label: Read me opened $(cat "$home/records/editor")"
  keys "$menu" Tab space
  local i pictures=0
  for ((i = 0; i < 100 && pictures < 2; i++)); do
    pictures=$(xdotool search --onlyvisible --pid "$shell_pid" 2>/dev/null | wc -l)
    sleep 0.1
  done
  [ "$pictures" -ge 2 ] || fail "$label: Screenshot of \"Text editor\" showed no picture"
  [ ! -e "$home/records/zenity.1" ] || fail "$label: the autorun script reported: $(tr '\n' ' ' <"$home/records/zenity.1")"

  # The session ends the script: the shell goes with it.
  kill -TERM "$disc_pid"
  for ((i = 0; i < 100; i++)); do
    kill -0 "$disc_pid" 2>/dev/null || kill -0 "$shell_pid" 2>/dev/null || break
    sleep 0.1
  done
  ! kill -0 "$shell_pid" 2>/dev/null || fail "$label: the shell outlived its autorun script"
  say "$label: loudest sample before the welcome window $heard; the menu opened and its buttons worked"
}

run_disc complete yes
gstgl=$(cd "$root" && find usr/lib -name 'libgstgl-1.0.so.0.*' -type f | head -n 1)
sdl=$(cd "$root" && find usr/lib -name 'libSDL2-2.0.so.0.*' -type f | head -n 1)
[ -n "$gstgl" ] && [ -n "$sdl" ] || fail "the target has no GStreamer GL library or SDL2 to hide"
run_disc without-gstreamer-gl-and-sdl2 no "/$gstgl" "/$sdl"

digest "$disc" >"$scratch/disc.after"
cmp -s "$scratch/disc.before" "$scratch/disc.after" || {
  diff "$scratch/disc.before" "$scratch/disc.after" | head -n 20 >&2
  fail "the disc changed while it ran"
}
say "nothing on the disc changed"
exit 0
