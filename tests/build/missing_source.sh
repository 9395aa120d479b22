#!/usr/bin/env bash
# The build graph hides no missing source: a copy of the sources configures, and the same copy without one file that
# a program or library is made of fails its configure, naming the file. Each case configures a fresh copy (no tests,
# no Windows shell) in a scratch folder; nothing is built.
#
# Usage: missing_source.sh SOURCE_DIR CMAKE
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 SOURCE_DIR CMAKE" >&2
  exit 2
fi
source_dir=$1
cmake=$2
source "$(dirname "$0")/../support/process_groups.sh" build-graph

failures=0
fail() {
  echo "missing_source: FAIL: $*" >&2
  failures=$((failures + 1))
}

# A copy of the sources without the build trees that may lie inside them.
copy_sources() { # destination
  mkdir -p "$1"
  local entry
  for entry in "$source_dir"/* "$source_dir"/.clang-format; do
    case "$(basename "$entry")" in
      build | build-*) continue ;;
    esac
    cp -r "$entry" "$1/"
  done
}

configure() { # source copy, log
  timeout 120 "$cmake" -S "$1" -B "$1/build" -DLUMIRRA_BUILD_TESTS=OFF -DLUMIRRA_BUILD_WINDOWS_SHELL=OFF >"$2" 2>&1
}

copy_sources "$scratch/whole"
configure "$scratch/whole" "$scratch/whole.log" || { cat "$scratch/whole.log" >&2; fail "the sources as they are do not configure"; }

# Sources named by the programs and by a library of explicitly listed files.
for missing in configurator/main.cpp shell/main.cpp cli/main.cpp common/text_codec.cpp; do
  case_dir="$scratch/without-$(echo "$missing" | tr '/' '-')"
  copy_sources "$case_dir"
  rm "$case_dir/$missing"
  if configure "$case_dir" "$case_dir.log"; then
    fail "without $missing the configure succeeds"
  elif ! grep -q "$(basename "$missing")" "$case_dir.log"; then
    fail "without $missing the configure fails without naming it: $(grep -m 3 'Error' "$case_dir.log")"
  fi
done

if [ "$failures" -ne 0 ]; then
  echo "missing_source: $failures check(s) failed" >&2
  exit 1
fi
echo "missing_source: all checks passed"
