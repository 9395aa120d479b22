#!/usr/bin/env bash
# The kit's Debian package on a minimal Debian 12, as a user of that system installs, uses and removes it.
#
#   1. A copy of the Debian 12 target of the published-disc test (debian_target.sh: made once, kept in STATE_DIR),
#      with the package lists brought up to date: the test is skipped (exit 77), saying why, when Debian's package
#      registry cannot be reached, or when no package was built (scripts/make-deb builds it; scripts/run-tests runs
#      it first).
#   2. What a desktop brings and the package does not need (the MIME database and the desktop entries' cache, whose
#      triggers the package's files set off; xdg-mime's file-type reader; the manual reader), then
#      `apt-get install --no-install-recommends ./menuforge_*.deb`: what the package depends on alone must be
#      enough for everything below. The commands, the shells (in /usr/lib/menuforge, not /usr/bin), the desktop
#      entry, icon, help page, manual pages, MIME types, metainfo and bash completion are where they belong.
#   3. As the target's ordinary user, with no display and no Qt platform: `--version` of menuforge, menuforge-cli
#      and lumirra says the package's version and `menuforge --help` ends; `man menuforge` and `man menuforge-cli`
#      show their pages; a theme file and a disc's lumirra.ini are of the package's MIME types, which xdg-mime
#      opens with menuforge.desktop. `check` of the demo disc finds no error; `publish --iso` of it lays out the
#      disc with both shells, the Qt the shell needs, and the synthesiser and General MIDI bank for its MIDI music,
#      and builds the image.
#   4. On an Xvfb (with a window manager, both on the host), `xdg-open` of a theme file starts menuforge through
#      the file's MIME type, and it shows its window with a new unnamed menu (a theme is never the file edited);
#      the theme file is left as it was.
#   5. `apt-get purge menuforge` leaves no file or folder that the package brought, and the MIME database no
#      longer knows its types.
# Every mount is made in a mount namespace of the test's own, so none outlives it or shows outside it.
#
# Usage: run_package_on_debian.sh PACKAGE_DIR DEMO_DISC README STATE_DIR
set -uo pipefail

if [ $# -ne 4 ]; then
  echo "usage: $0 PACKAGE_DIR DEMO_DISC README STATE_DIR" >&2
  exit 2
fi
package_dir=$1
demo=$2
readme=$3
mkdir -p "$4" && state=$(cd "$4" && pwd) || exit 1
name=package_on_debian
# shellcheck source=debian_target.sh
. "$(dirname "$0")/debian_target.sh"

[ "$(id -u)" -eq 0 ] || skip "making and entering a Debian target needs root (debootstrap, chroot, mounts)"
for tool in debootstrap chroot unshare mount flock wget dpkg-deb Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || fail "$tool is missing; scripts/install-deps installs what this test needs"
done
debs=("$package_dir"/menuforge_*.deb)
[ -f "${debs[0]}" ] || skip "no package in $package_dir: scripts/make-deb builds it (scripts/run-tests runs it first)"
[ ${#debs[@]} -eq 1 ] || fail "more than one package in $package_dir: ${debs[*]}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version) || fail "$deb is no Debian package"
unshare -m --propagation private true 2>/dev/null ||
  skip "mount namespaces are not allowed here, so no package can be installed into the target"
namespaces=yes

debian_registry_reachable ||
  skip "Debian's package registry ($debian_mirror) cannot be reached, so what the package depends on cannot be installed"
ensure_debian_target "$state" "$readme"

# Everything below is ended by the trap, whatever happens.
# shellcheck source=../support/process_groups.sh
. "$(dirname "$0")/../support/process_groups.sh" package
chmod 755 "$scratch"

# 1. The copy, and what is in it before the package (every path, but the mount points' contents).
root=$scratch/root
cp -a "$debian_root" "$root" || fail "the Debian 12 target could not be copied"
cp "$deb" "$root/tmp/" || fail "the package could not be copied into the target"
mkdir -p "$root/home/disc-user" "$scratch/home" "$root/tmp/runtime"
chown "$debian_user_id:$debian_user_id" "$root/tmp/runtime" && chmod 700 "$root/tmp/runtime"
cp -a "$demo" "$scratch/home/demo-disc" && chown -R "$debian_user_id:$debian_user_id" "$scratch/home" ||
  fail "the demo disc could not be copied"
listing() { # every path in the target, but /proc, /dev, /tmp and the user's home
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp -o -path ./home/disc-user \) -prune \
    -o -print | sed 's|^\.||' | LC_ALL=C sort)
}
listing >"$scratch/before"

# Runs a command in the target, as root or (with --user) as its ordinary user, with the X socket, the user's home
# and the downloaded packages mounted; the process is the command itself (unshare and chroot end in exec).
in_target() { # [--user] command...
  local userspec=0:0 home=/root
  if [ "$1" = --user ]; then
    userspec=$debian_user_id:$debian_user_id
    home=/home/disc-user
    shift
  fi
  # shellcheck disable=SC2016
  unshare -m --propagation private bash -c '
    set -e
    root=$1 home=$2 debs=$3 userspec=$4 user_home=$5
    shift 5
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --bind "$debs" "$root/var/cache/apt/archives"
    mkdir -p "$root/tmp/.X11-unix"
    [ -d /tmp/.X11-unix ] && mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    mount --bind "$home" "$root/home/disc-user"
    exec chroot --userspec="$userspec" "$root" /usr/bin/env -i HOME="$user_home" PATH=/usr/bin:/bin:/usr/sbin:/sbin \
      LANG=C.UTF-8 DISPLAY="${DISPLAY:-}" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" XDG_RUNTIME_DIR=/tmp/runtime \
      DEBIAN_FRONTEND=noninteractive "$@"
  ' in-target "$root" "$scratch/home" "$state/apt-debs" "$userspec" "$home" "$@"
}
apt_in_target() { # log apt-get arguments...
  local log=$1
  shift
  in_target apt-get -q -y -o Dpkg::Use-Pty=0 "$@" >"$log" 2>&1 || {
    tail -n 30 "$log" >&2
    return 1
  }
}

# The lists the target was made with may name versions the registry no longer has.
apt_in_target "$scratch/update.log" update ||
  skip "the target's package lists could not be brought up to date from Debian's package registry"

# 2. What a desktop brings, then the package
apt_in_target "$scratch/desktop.log" install --no-install-recommends shared-mime-info desktop-file-utils \
  libfile-mimeinfo-perl man-db || fail "apt-get could not install what a desktop brings (MIME database, man)"
package_file=/tmp/$(basename "$deb")
started_install=$SECONDS
apt_in_target "$scratch/install.log" install --no-install-recommends "$package_file" ||
  fail "apt-get could not install the package"
say "installed $(basename "$deb") and what it depends on in $((SECONDS - started_install)) s"
in_target dpkg-query -L menuforge >"$scratch/package-files" || fail "dpkg knows no installed menuforge"
for path in /usr/bin/menuforge /usr/bin/menuforge-cli /usr/lib/menuforge/lumirra \
  /usr/share/applications/menuforge.desktop /usr/share/icons/hicolor/scalable/apps/menuforge.svg \
  /usr/share/lumirra/lumirra.htm /usr/share/doc/menuforge/copyright /usr/share/man/man1/menuforge.1.gz \
  /usr/share/man/man1/menuforge-cli.1.gz /usr/share/mime/packages/menuforge.xml \
  /usr/share/bash-completion/completions/menuforge-cli; do
  grep -qx "$path" "$scratch/package-files" && [ -e "$root$path" ] || fail "the installed package has no $path"
done
grep -q '^/usr/share/metainfo/.*\.metainfo\.xml$' "$scratch/package-files" ||
  fail "the installed package has no AppStream metainfo"
for path in /usr/bin/lumirra /usr/bin/lumirra.exe; do
  [ ! -e "$root$path" ] || fail "the package installs the disc shell $path as a command"
done
windows_shell=
grep -qx /usr/lib/menuforge/lumirra.exe "$scratch/package-files" && windows_shell=yes

# 3. Without a display: the versions, the help, the manual pages and the file types
bare() { in_target --user /usr/bin/env -u DISPLAY -u QT_QPA_PLATFORM timeout -k 5 60 "$@"; }
for program in menuforge menuforge-cli /usr/lib/menuforge/lumirra; do
  said=$(bare "$program" --version 2>&1) || fail "$program --version without a display failed: $said"
  [ "$said" = "$(basename "$program") $version" ] ||
    fail "$program --version says \"$said\", not \"$(basename "$program") $version\""
done
said=$(bare menuforge --help 2>&1) || fail "menuforge --help without a display failed: $said"
printf '%s\n' "$said" | grep -q '^Usage: menuforge ' || fail "menuforge --help printed no usage: $said"
# The pages by name, as a user asks for them, formatted by the target's own man.
for page in menuforge menuforge-cli; do
  in_target --user /usr/bin/env MANPAGER=cat MANWIDTH=80 man "$page" >"$scratch/man-$page.txt" \
    2>"$scratch/man-$page.err" || fail "man $page failed: $(head -c 300 "$scratch/man-$page.err")"
  grep -q "^ *$page - " "$scratch/man-$page.txt" ||
    fail "man $page shows no NAME line for $page: $(head -n 8 "$scratch/man-$page.txt")"
  [ ! -s "$scratch/man-$page.err" ] || fail "man $page warned: $(head -c 300 "$scratch/man-$page.err")"
done
grep -q 'publish PROJECT_DIR' "$scratch/man-menuforge-cli.txt" || fail "man menuforge-cli does not describe publish"
say "menuforge, menuforge-cli and lumirra say $version without a display; man shows both pages"
printf '[Colors]\r\nNameText=255,128,000\r\n' >"$scratch/home/sunset.thm"
cp "$scratch/home/sunset.thm" "$scratch/sunset.thm.before"
chown "$debian_user_id:$debian_user_id" "$scratch/home/sunset.thm"
for file_type in sunset.thm:application/x-menuforge-theme demo-disc/lumirra.ini:application/x-lumirra-menu; do
  file=/home/disc-user/${file_type%%:*}
  type=${file_type#*:}
  said=$(in_target --user xdg-mime query filetype "$file" 2>&1)
  [ "$said" = "$type" ] || fail "xdg-mime says $file is of type \"$said\", not $type"
  said=$(in_target --user xdg-mime query default "$type" 2>&1)
  [ "$said" = menuforge.desktop ] || fail "xdg-mime opens $type with \"$said\", not menuforge.desktop"
done
say "a theme file and a disc's lumirra.ini are of the package's types, which open with menuforge.desktop"

# The command-line companion, on the demo disc
in_target --user menuforge-cli check /home/disc-user/demo-disc >"$scratch/check.log" 2>&1 || {
  cat "$scratch/check.log" >&2
  fail "menuforge-cli check of the demo disc failed on the installed package"
}
in_target --user menuforge-cli publish /home/disc-user/demo-disc --iso /home/disc-user/demo.iso \
  >"$scratch/publish.log" 2>&1 || {
  cat "$scratch/publish.log" >&2
  fail "menuforge-cli publish of the demo disc failed on the installed package"
}
disc=$scratch/home/demo-disc
published=(autorun lumirra lumirra-lib/libQt6Core.so.6 lumirra-lib/libfluidsynth.so.3 lumirra-lib/TimGM6mb.sf2)
[ -n "$windows_shell" ] && published+=(lumirra.exe autorun.inf)
for file in "${published[@]}"; do
  [ -f "$disc/$file" ] || {
    cat "$scratch/publish.log" >&2
    fail "the disc published with the installed package has no $file"
  }
done
[ -s "$scratch/home/demo.iso" ] || fail "publish --iso built no image with the installed package"
say "menuforge-cli $version checked and published the demo disc, with its image"

# 4. The authoring tool's window, started through the theme file's type
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
started+=($!)
disown
display=$(read_line_within "$scratch/display" 10) || fail "Xvfb did not start"
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
openbox >"$scratch/openbox.log" 2>&1 &
started+=($!)
disown
# A window mapped while the window manager is still taking over the screen may never be shown: wait for it first.
for ((i = 0; i < 300; i++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  fail "openbox did not start: $(tail -n 3 "$scratch/openbox.log")"
in_target --user xdg-open /home/disc-user/sunset.thm >"$scratch/menuforge.log" 2>&1 &
tool=$!
started+=("$tool")
disown
# Its window: a visible one whose process runs the target's /usr/bin/menuforge (xdg-open waits for it).
tool_window() {
  local candidate pid
  for candidate in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    pid=$(xdotool getwindowpid "$candidate" 2>/dev/null) || continue
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$root/usr/bin/menuforge" ] && {
      printf '%s\n' "$candidate"
      return 0
    }
  done
  return 1
}
window=
for ((i = 0; i < 300; i++)); do
  kill -0 "$tool" 2>/dev/null || break
  window=$(tool_window) && break
  sleep 0.1
done
[ -n "$window" ] || {
  tail -n 30 "$scratch/menuforge.log" >&2
  fail "xdg-open of a theme file showed no window of the installed menuforge"
}
title=$(xdotool getwindowname "$window")
case $title in
*sunset.thm*) fail "the menuforge that xdg-open started edits the theme file itself: \"$title\"" ;;
*unnamed.ini*) ;;
*) fail "the menuforge that xdg-open started shows \"$title\", not a new unnamed menu" ;;
esac
end_group "$tool"
cmp -s "$scratch/sunset.thm.before" "$scratch/home/sunset.thm" || fail "opening the theme file changed it"
say "xdg-open of a theme file starts the installed menuforge with a new menu (\"$title\"); the theme is unchanged"

# 5. Removing it
apt_in_target "$scratch/purge.log" purge menuforge || fail "apt-get could not remove the package"
listing >"$scratch/after"
# What is new since before the package and was the package's, less what another package installed since owns too
# (a folder of the icon theme, say).
cat "$root"/var/lib/dpkg/info/*.list | LC_ALL=C sort -u >"$scratch/owned"
left=$(LC_ALL=C comm -13 "$scratch/before" "$scratch/after" |
  LC_ALL=C comm -12 - <(LC_ALL=C sort -u "$scratch/package-files") | LC_ALL=C comm -23 - "$scratch/owned")
[ -z "$left" ] || fail "removing the package left: $(printf '%s\n' "$left" | head -n 10 | tr '\n' ' ')"
for path in /usr/bin/menuforge /usr/lib/menuforge /usr/share/lumirra /usr/share/doc/menuforge \
  /usr/share/mime/application/x-menuforge-theme.xml /usr/share/mime/application/x-lumirra-menu.xml; do
  [ ! -e "$root$path" ] || fail "removing the package left $path"
done
# The MIME database was rebuilt without the package's types (its trigger ran on removal too).
grep -q 'x-menuforge-theme' "$root/usr/share/mime/types" && fail "the MIME database still knows the package's types"
say "the package was removed and left none of its files"
exit 0
