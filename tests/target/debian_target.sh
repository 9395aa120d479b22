# shellcheck shell=bash
# Sourced by the tests that run the kit on a minimal Debian 12: the target is debootstrap's minbase of Debian 12
# plus the packages of the README's list of what a published disc leaves to the system, and an ordinary user
# (uid 1000, disc-user). It is kept in STATE_DIR between runs and made again only when that list changes; the
# downloaded packages are kept there too (debootstrap-debs/, apt-debs/), for every test that installs into a copy.
# The tests that share a STATE_DIR take its lock while one of them makes or checks the target, so it is made once.
#
# The sourcing script sets name (the test's, which starts each message) before it sources this, and namespaces
# (non-empty where mount namespaces are allowed) before it calls ensure_debian_target.
# ensure_debian_target STATE_DIR README sets debian_root, debian_mirror, debian_suite and debian_user_id; where
# the target has to be made and Debian's package registry cannot be reached, it skips (exit 77) and says so.

# Messages on standard error; skip ends the test as skipped (exit 77), saying why.
: "${name:?the test sets name before it sources debian_target.sh}"
say() { echo "$name: $*" >&2; }
fail() {
  say "$*"
  exit 1
}
skip() {
  say "SKIPPED: $*"
  exit 77
}

debian_mirror=${LUMIRRA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
debian_suite=bookworm
debian_user_id=1000

# The README's list: the Debian packages in the second column of the table between its two markers.
debian_target_packages() { # readme
  sed -n '/<!-- target-libraries:begin -->/,/<!-- target-libraries:end -->/p' "$1" |
    awk -F'|' 'NF > 3 { print $3 }' | grep -o '`[^`]*`' | tr -d '`' | sort -u | tr '\n' ' '
}

debian_registry_reachable() {
  wget -q -T 20 -t 1 -O /dev/null "$debian_mirror/dists/$debian_suite/Release"
}

make_debian_target() { # state new_root packages...
  local state=$1 new=$2
  shift 2
  # debootstrap and apt mount /proc and the like inside the target: in a namespace of their own, none of those
  # mounts can outlive them, so removing an old target never reaches through one.
  local wrap=()
  [ -n "$namespaces" ] && wrap=(unshare -m --propagation private)
  mkdir -p "$state/debootstrap-debs" "$state/apt-debs/partial"
  "${wrap[@]}" debootstrap --variant=minbase --cache-dir="$state/debootstrap-debs" "$debian_suite" "$new" \
    "$debian_mirror" >"$state/debootstrap.log" 2>&1 || {
    tail -n 20 "$state/debootstrap.log" >&2
    return 1
  }
  # apt resolves what the listed packages need (debootstrap's own resolver stops at virtual packages).
  # shellcheck disable=SC2016
  "${wrap[@]}" bash -c '
    set -e
    new=$1 debs=$2 contained=$3 uid=$4
    shift 4
    if [ -n "$contained" ]; then
      mount -t proc proc "$new/proc"
      mount --bind "$debs" "$new/var/cache/apt/archives"
    fi
    chroot "$new" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o Dpkg::Use-Pty=0 install \
      --no-install-recommends "$@"
    chroot "$new" useradd --uid "$uid" --no-create-home --home-dir /home/disc-user --shell /bin/sh disc-user
  ' make-target "$new" "$state/apt-debs" "$namespaces" "$debian_user_id" "$@" >"$state/apt.log" 2>&1 || {
    tail -n 20 "$state/apt.log" >&2
    return 1
  }
  mkdir -p "$new/media/disc" "$new/home/disc-user"
}

ensure_debian_target() { # state readme
  local state=$1 readme=$2 packages stamp_text started
  packages=$(debian_target_packages "$readme")
  [ -n "$packages" ] || fail "the README's list of what the disc leaves to the target was not found in $readme"
  mkdir -p "$state" || fail "no folder $1 for the Debian 12 target"
  state=$(cd "$state" && pwd)
  debian_root=$state/debian12
  stamp_text="$debian_suite $debian_mirror $packages"
  exec {debian_lock}>"$state/lock"
  flock -w 1200 "$debian_lock" || fail "another test held the Debian 12 target in $state for 20 minutes"
  if [ -f "$state/debian12.stamp" ] && [ "$(cat "$state/debian12.stamp")" = "$stamp_text" ] &&
    [ -x "$debian_root/bin/sh" ]; then
    say "the Debian 12 target in $debian_root is current"
  else
    debian_registry_reachable ||
      skip "Debian's package registry ($debian_mirror) cannot be reached, so the Debian 12 target cannot be made"
    say "making the Debian 12 target (minbase and: $packages)"
    started=$SECONDS
    rm -rf "$debian_root" "$debian_root.new" "$state/debian12.stamp"
    # shellcheck disable=SC2086
    make_debian_target "$state" "$debian_root.new" $packages ||
      fail "the Debian 12 target could not be made (logs in $state)"
    mv "$debian_root.new" "$debian_root"
    printf '%s' "$stamp_text" >"$state/debian12.stamp"
    say "the target was made in $((SECONDS - started)) s"
  fi
  flock -u "$debian_lock"
  exec {debian_lock}>&-
}
