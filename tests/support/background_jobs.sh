# shellcheck shell=bash
# Sourced by the test scripts that start processes in the background: each job runs in a process group of its own
# (set -m), so ending a job ends what it started too, and end_started, called from the script's EXIT trap, ends
# them all, last started first, whatever happened. Add each job's pid to `started`.
set -m
started=()

end_group() { # pid: TERM to its group, KILL after five seconds
  local pid=$1 i
  kill -TERM -- "-$pid" 2>/dev/null || return 0
  for ((i = 0; i < 50; i++)); do
    kill -0 -- "-$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL -- "-$pid" 2>/dev/null
}

end_started() {
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    end_group "${started[i]}"
  done
  wait 2>/dev/null
}

# Runs a command again every tenth of a second until it succeeds, at most `seconds` long.
within() { # seconds command...
  local seconds=$1 i
  shift
  for ((i = 0; i < seconds * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Reads one line from a file that a starting process writes, waiting at most `seconds`.
read_line_within() { # file seconds
  local file=$1 seconds=$2 i line
  for ((i = 0; i < seconds * 10; i++)); do
    if [ -s "$file" ] && IFS= read -r line <"$file" && [ -n "$line" ]; then
      printf '%s\n' "$line"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
