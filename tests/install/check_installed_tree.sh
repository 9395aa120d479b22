#!/usr/bin/env bash
# Checks a tree made by `cmake --install` (see stage_install.sh): that each program is there and runs from it, the
# commands in bin/ and the shells in lib/menuforge/; that --version and --help print and end without a display; that
# Publish takes the installed shells (the Windows one too, when the build made it); and that the desktop entry, its
# icons, the translations and the help page are where an installed program and the desktop look for them.
#
# Usage: check_installed_tree.sh STAGED_PREFIX SOURCE_ROOT VERSION SHELL_INSTALL_RPATH BUILD_DIR
#
# Every check runs even after one has failed; the last line counts them, and the exit status is 1 when any failed.
set -uo pipefail

if [ $# -ne 5 ]; then
  echo "usage: $0 STAGED_PREFIX SOURCE_ROOT VERSION SHELL_INSTALL_RPATH BUILD_DIR" >&2
  exit 2
fi
prefix=$1
source_root=$2
version=$3
shell_rpath=$4
build_dir=$5

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() {
  echo "FAIL: $*" >&2
  failed=$((failed + 1))
}
check() { # message command...: passes when the command succeeds
  local message=$1
  shift
  if "$@"; then pass; else fail "$message"; fi
}

[ -d "$prefix" ] || { echo "check_installed_tree: $prefix does not exist; the staging step did not run" >&2; exit 1; }
bin=$prefix/bin
shells=$prefix/lib/menuforge
data=$prefix/share/lumirra
# A scratch folder and background jobs in process groups of their own, all ended on exit.
source "$(dirname "$0")/../support/process_groups.sh" installed

# Programs run from a home of their own, so nothing they save reaches the user's settings.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# ---- the programs ----

for program in "$bin/menuforge" "$bin/menuforge-cli" "$shells/lumirra"; do
  check "$program is not an executable file" test -f "$program" -a -x "$program"
  if [ -x "$program" ]; then
    missing=$(ldd "$program" 2>&1 | grep 'not found')
    check "$program has libraries the loader cannot find: $missing" test -z "$missing"
  fi
done
# The shells are what a disc carries, no commands of their own.
for shell in lumirra lumirra.exe; do
  check "bin/ holds the shell $shell, which belongs in lib/menuforge/" test ! -e "$bin/$shell"
done

# --version and --help print and end with no display and no platform chosen: no window, no abort. Bounded, so a
# program that opens a window after all fails here instead of hanging.
bare() { # program option: its standard output, with its status in bare_status and its errors in $scratch/bare.err
  bare_output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout -k 5 30 "$@" 2>"$scratch/bare.err")
  bare_status=$?
}
for program in "$bin/menuforge" "$bin/menuforge-cli" "$shells/lumirra"; do
  name=$(basename "$program")
  bare "$program" --version
  check "$name --version without a display ended with $bare_status ($(head -c 300 "$scratch/bare.err"))" \
    test "$bare_status" -eq 0
  check "$name --version printed '$bare_output', not '$name $version'" test "$bare_output" = "$name $version"
  bare "$program" --help
  check "$name --help without a display ended with $bare_status ($(head -c 300 "$scratch/bare.err"))" \
    test "$bare_status" -eq 0
  check "$name --help printed no usage line: $(head -n 3 <<<"$bare_output")" grep -q "^Usage: \(.*/\)\?$name " <<<"$bare_output"
done

# A command that loads the widget toolkit and its plugins: the installed CLI draws the demo disc's menu.
preview=$scratch/preview.png
preview_output=$("$bin/menuforge-cli" preview "$source_root/examples/demo-disc/lumirra.ini" --screen 800x600 \
  "$preview" 2>&1)
preview_status=$?
check "installed menuforge-cli preview failed ($preview_status): $preview_output" test "$preview_status" -eq 0
png_size() { # file: "WIDTHxHEIGHT" from the PNG header, nothing when the file is no PNG
  [ "$(od -An -tx1 -N8 "$1" 2>/dev/null | tr -d ' \n')" = 89504e470d0a1a0a ] || return 0
  local w h
  w=$(od -An -tu4 --endian=big -j16 -N4 "$1" | tr -d ' ')
  h=$(od -An -tu4 --endian=big -j20 -N4 "$1" | tr -d ' ')
  echo "${w}x${h}"
}
check "the preview is not an 800 x 600 PNG" test "$(png_size "$preview")" = 800x600

# Publish takes the shell installed in lib/menuforge: a copy of the demo disc published from the installed tree
# carries exactly that shell.
published=$scratch/published
cp -r "$source_root/examples/demo-disc" "$published"
publish_output=$("$bin/menuforge-cli" publish "$published" 2>&1)
publish_status=$?
check "installed menuforge-cli publish failed ($publish_status): $publish_output" test "$publish_status" -eq 0
check "the published shell is not the installed lib/menuforge/lumirra" cmp -s "$published/lumirra" "$shells/lumirra"
# A build that cross-built the Windows shell installs it beside the Linux one, and publishing carries it.
if [ -f "$build_dir/shell/lumirra.exe" ]; then
  check "lib/menuforge/lumirra.exe is not the Windows shell of the build" \
    cmp -s "$shells/lumirra.exe" "$build_dir/shell/lumirra.exe"
  check "the published lumirra.exe is not the installed lib/menuforge/lumirra.exe" \
    cmp -s "$published/lumirra.exe" "$shells/lumirra.exe"
fi

# Both windowed programs start from the installed tree and answer their user, on an X server of their own with a
# window manager: the shell finds no menu beside lib/menuforge/lumirra, says so in its message box and ends with status 1
# once the box is answered; the configurator shows its main window and ends with status 0 on Ctrl+Q. A program
# that cannot load a library or its platform plugin, or hangs before its window, fails. Every wait is bounded.
desktop_up() {
  command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xdotool >/dev/null || return 1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
  started+=($!)
  disown
  within 10 test -s "$scratch/display" || return 1
  export DISPLAY=":$(head -n 1 "$scratch/display")"
  openbox >"$scratch/openbox.log" 2>&1 &
  started+=($!)
  disown
  within 10 eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'
}
window_titled() { # pattern: the visible window whose title matches, printed; fails while there is none
  local id
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$id" ] && echo "$id"
}
answers() { # program (its path), title pattern, key, expected exit status
  local path=$1 title=$2 key=$3 expected=$4 id status program
  program=$(basename "$path")
  (
    QT_QPA_PLATFORM=xcb "$path" >"$scratch/$program.log" 2>&1
    echo $? >"$scratch/$program.status"
  ) &
  started+=($!)
  disown
  if ! id=$(within 60 window_titled "$title"); then
    echo "$program showed no window titled $title within a minute:" >&2
    cat "$scratch/$program.log" >&2
    return 1
  fi
  xdotool windowactivate --sync "$id" key "$key" 2>/dev/null
  if ! within 30 test -s "$scratch/$program.status"; then
    echo "$program did not end within 30 seconds of $key" >&2
    return 1
  fi
  status=$(cat "$scratch/$program.status")
  [ "$status" = "$expected" ] || { echo "$program ended with status $status, not $expected:" >&2; cat "$scratch/$program.log" >&2; return 1; }
}
if desktop_up; then
  check "the installed lumirra did not start and answer" answers "$shells/lumirra" '^lumirra$' Return 1
  check "the installed menuforge did not start and answer" answers "$bin/menuforge" '^Vexa Config v1\.52 - ' ctrl+q 0
else
  fail "no X server with a window manager for the programs (Xvfb, openbox, xdotool; scripts/install-deps installs them)"
fi

# The installed shell keeps the run path it was linked with, which a published disc relies on.
if [ -n "$shell_rpath" ]; then
  rpath=$(readelf -d "$shells/lumirra" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]/\2/p')
  check "the installed shell's run path is '$rpath', not '$shell_rpath'" test "$rpath" = "$shell_rpath"
fi

# ---- desktop entry and icons ----

entry=$prefix/share/applications/menuforge.desktop
check "no desktop entry at $entry" test -f "$entry"
if [ -f "$entry" ]; then
  if command -v desktop-file-validate >/dev/null; then
    validation=$(desktop-file-validate "$entry" 2>&1)
    check "desktop-file-validate: $validation" test -z "$validation"
  else
    fail "desktop-file-validate is missing; scripts/install-deps installs it"
  fi
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  check "the entry starts '$exec_name', which is not an installed program" test -x "$bin/$exec_name"
  check "the entry's Exec line does not hand the program the file opened with it (%f)" \
    grep -qx 'Exec=[^ ]* %f' "$entry"
  icon_name=$(sed -n 's/^Icon=//p' "$entry")
  hicolor=$prefix/share/icons/hicolor
  check "the entry's icon '$icon_name' has no scalable picture" test -s "$hicolor/scalable/apps/$icon_name.svg"
  for picture in "$hicolor"/*x*/apps/"$icon_name".png; do
    [ -f "$picture" ] || continue
    folder_size=$(basename "$(dirname "$(dirname "$picture")")")
    check "$picture is not a $folder_size PNG" test "$(png_size "$picture")" = "$folder_size"
  done
  check "the entry's icon '$icon_name' has no 48x48 picture, the size menus ask for first" \
    test -f "$hicolor/48x48/apps/$icon_name.png"
fi
check "the shell has a desktop entry, though it shows only the menu beside its own executable" \
  test ! -e "$prefix/share/applications/lumirra.desktop"

# ---- manual pages, file types, software centre, completion ----

for page in menuforge menuforge-cli; do
  man_page=$prefix/share/man/man1/$page.1.gz
  check "no manual page $man_page" test -s "$man_page"
  [ -s "$man_page" ] || continue
  # groff's own complaints about the page, and the page as man shows it.
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$man_page" 2>&1 >/dev/null)
  check "man $page warns: $warnings" test -z "$warnings"
  shown=$(MANWIDTH=80 MANPAGER=cat man -E UTF-8 -l "$man_page" 2>/dev/null)
  check "the page of $page has no NAME line for it" grep -q "^ *$page - " <<<"$shown"
  check "the page of $page says version $version nowhere" grep -qF "menuforge $version" <<<"$shown"
done

# The MIME types: built into a database of their own with update-mime-database, which refuses a malformed file,
# they give a theme file and a disc's lumirra.ini (in any case) the types the desktop entry opens.
mime_source=$prefix/share/mime/packages/menuforge.xml
check "no MIME types at $mime_source" test -s "$mime_source"
if [ -s "$mime_source" ] && [ -f "$entry" ]; then
  mkdir -p "$scratch/mime/packages"
  cp "$mime_source" "$scratch/mime/packages/"
  mime_output=$(XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime" 2>&1)
  check "update-mime-database refuses the package's types: $mime_output" test -z "$mime_output"
  for glob in 'application/x-menuforge-theme:\*\.thm' 'application/x-lumirra-menu:lumirra\.ini'; do
    check "the MIME database gives no ${glob//\\/}" grep -q "^[0-9]*:$glob\(:.*\)\?$" "$scratch/mime/globs2"
  done
  check "lumirra.ini is matched in its case only, though a disc's names may be upper case" \
    grep -q '^[0-9]*:application/x-lumirra-menu:lumirra\.ini$' "$scratch/mime/globs2"
  opened=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' '\n' | sed '/^$/d' | sort)
  check "the desktop entry opens '$opened', not the package's two types" \
    test "$opened" = "$(printf '%s\n' application/x-lumirra-menu application/x-menuforge-theme)"
fi

# What a software centre shows: valid AppStream for the installed desktop entry, with a screenshot of the size of
# the one in the sources.
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
check "no AppStream metainfo in share/metainfo" test -f "${metainfo[0]}"
if [ -f "${metainfo[0]}" ]; then
  validation=$(appstreamcli validate --no-net "${metainfo[0]}" 2>&1)
  validation_status=$?
  check "appstreamcli validate: $validation" test "$validation_status" -eq 0
  check "the metainfo launches no menuforge.desktop" grep -q '<launchable type="desktop-id">menuforge.desktop<' \
    "${metainfo[0]}"
  shot=$(png_size "$source_root/packaging/screenshots/menuforge.png")
  check "the metainfo does not give the screenshot's size $shot" \
    grep -q "width=\"${shot%x*}\" height=\"${shot#*x}\"" "${metainfo[0]}"
fi

# bash completion, sourced on its own: commands, a command's options, an option's values, files.
completion=$prefix/share/bash-completion/completions/menuforge-cli
check "no bash completion at $completion" test -s "$completion"
if [ -s "$completion" ]; then
  mkdir -p "$scratch/complete/discs"
  completes() { # expected, then the words of the command line (the last is the one completed)
    local expected=$1
    shift
    local got
    got=$(cd "$scratch/complete" && bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
      _menuforge_cli; [ ${#COMPREPLY[@]} -eq 0 ] || printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' \
      completes "$completion" "$@")
    check "completing '$*' gave '$got', not '$expected'" test "$got" = "$expected"
  }
  completes "preview publish " menuforge-cli p
  completes "--help --help-all " menuforge-cli --he
  completes "--iso " menuforge-cli publish --is
  completes "METAL " menuforge-cli texture --type M
  completes "discs " menuforge-cli check di
  completes "" menuforge-cli texture --size ""
fi

# ---- translations ----

for ts in "$source_root"/resources/translations/*.ts; do
  qm=$data/translations/$(basename "$ts" .ts).qm
  magic=$(od -An -tx1 -N16 "$qm" 2>/dev/null | tr -d ' \n')
  check "$qm is missing or not a compiled catalogue" test "$magic" = 3cb86418caef9c95cd211cbf60a1bddd
done

# ---- help page ----

page=$data/lumirra.htm
check "the installed help page differs from resources/lumirra.htm" cmp -s "$page" "$source_root/resources/lumirra.htm"
if [ -f "$page" ]; then
  pictures=$(grep -o 'src="help-icons/[^"]*"' "$page" | sed 's/^src="//; s/"$//' | sort -u)
  check "the help page shows no help-icons pictures" test -n "$pictures"
  for picture in $pictures; do
    check "the help page shows $picture, which is not installed beside it" test -f "$data/$picture"
  done
fi

# ---- uninstalling ----

# The README removes an installed tree by the list of installed files: it must name every file of the tree.
manifest=$build_dir/install_manifest.txt
check "cmake --install wrote no $manifest" test -f "$manifest"
if [ -f "$manifest" ]; then
  unlisted=$(comm -23 <(find "$prefix" -type f | sort) <(sort "$manifest"))
  check "$(wc -l <<<"$unlisted") installed files are not in the install manifest, among them: $(head -3 <<<"$unlisted")" \
    test -z "$unlisted"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
