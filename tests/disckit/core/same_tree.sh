#!/usr/bin/env bash
# The image the Windows build writes (libarchive under Wine) and the one Linux writes (xorriso, publishing's
# options) of one folder hold the same tree: the same names in Rock Ridge and in Joliet, with the same modes and
# sizes, as xorriso reads them.
#
#   same_tree.sh WINE_RUN WRITE_IMAGE_EXE WORK_DIR
set -euo pipefail
wine_run=$1 tool=$2 work=$3
export LC_ALL=C.UTF-8

rm -rf "$work"
mkdir -p "$work/disc"
cd "$work/disc"
long=$(printf 'n%.0s' $(seq 1 99)).txt
mkdir -p docs empty "Ünïcödé folder" "Программы" lumirra-lib/plugins/platforms ".lumirra-lib.publishing-Ab12Cd"
printf '[Settings]\r\n' > lumirra.ini
printf 'long\n' > "docs/$long"
printf 'semi\n' > "docs/semi;colon.txt"
printf 'latin\n' > "Ünïcödé folder/Ünïcödé.txt"
printf 'cyrillic\n' > "Программы/Установка.txt"
head -c 200000 /dev/zero | tr '\0' 'z' > lumirra-lib/libbig.so
printf 'plugin\n' > lumirra-lib/plugins/platforms/libqxcb.so
printf 'half\n' > ".lumirra-lib.publishing-Ab12Cd/x"
printf 'half\n' > "docs/.notes.txt.saving-x1Y2z3"
find . -type f -exec chmod 644 {} +
cd "$work"

windows_path() { printf 'Z:%s' "${1//\//\\}"; }
"$wine_run" "$tool" "$(windows_path "$work/disc")" "$(windows_path "$work/windows.iso")"
xorriso -as mkisofs -iso-level 3 -J -joliet-long -r -V SAME_TREE -m '.lumirra-lib.publishing-??????' \
    -m '.?*.saving-??????' -o "$work/linux.iso" "$work/disc" 2>/dev/null

# mode, size (files only) and path of each entry of one tree, sorted
listing() {
    local image=$1 trees=$2
    # shellcheck disable=SC2086
    xorriso $trees -indev "$image" -find / -exec lsdl 2>/dev/null |
        awk '{ mode = $1; size = (substr(mode, 1, 1) == "-") ? $5 : "-"; path = substr($0, index($0, "'"'"'"));
               print mode, size, path }' | sort
}
status=0
# norock: xorriso takes the Rock Ridge names wherever they are, -rockridge off notwithstanding.
for trees in "-joliet off" "-read_fs norock -joliet on"; do
    listing "$work/windows.iso" "$trees" > "$work/windows.list"
    listing "$work/linux.iso" "$trees" > "$work/linux.list"
    if ! diff -u "$work/linux.list" "$work/windows.list"; then
        echo "same_tree: the trees ($trees) differ" >&2
        status=1
    fi
    # Not vacuous: the names that matter are there.
    for name in "/docs/$long" "/Ünïcödé folder/Ünïcödé.txt" "/Программы/Установка.txt" "/lumirra-lib/plugins/platforms/libqxcb.so"; do
        grep -qF "'$name'" "$work/windows.list" || { echo "same_tree: $name missing ($trees)" >&2; status=1; }
    done
    if grep -q "publishing-\|saving-" "$work/windows.list"; then
        echo "same_tree: leftovers on the image ($trees)" >&2
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "same_tree: the Windows and the Linux image hold the same tree"
exit "$status"
