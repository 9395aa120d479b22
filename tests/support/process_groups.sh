# Sourced by the end-to-end test scripts: a scratch folder and background jobs that all end with the script.
#
#   source process_groups.sh NAME      NAME goes into the scratch folder's name
#
# Afterwards $scratch is a fresh folder, removed on exit. Every background job gets its own process group, so
# ending a job ends what it started too: start one with `job & started+=($!); disown`, and on exit, however the
# script ends, every group is ended, the last started first (TERM, then KILL after five seconds). end_group PID
# ends one group at once.
set -m
scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumirra-$1.XXXXXX")
started=() # process group leaders

end_group() { # pid: TERM to its group, KILL after five seconds
  local pid=$1 i
  kill -TERM -- "-$pid" 2>/dev/null || return 0
  for ((i = 0; i < 50; i++)); do
    kill -0 -- "-$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL -- "-$pid" 2>/dev/null
}

cleanup() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    end_group "${started[i]}"
  done
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
