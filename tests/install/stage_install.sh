#!/usr/bin/env bash
# Installs a build tree into a fresh staging folder, for the tests that check the installed layout.
#
# Usage: stage_install.sh BUILD_DIR STAGED_PREFIX
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR STAGED_PREFIX" >&2
  exit 2
fi
build_dir=$1
prefix=$2

# The staging folder belongs to these tests alone; a leftover of an earlier run would hide a file no longer installed.
rm -rf "$prefix"
cmake --install "$build_dir" --prefix "$prefix"
