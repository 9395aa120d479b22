# Sourced by the end-to-end test scripts: a scratch folder and background jobs that all end with the script.
#
#   source process_groups.sh NAME      NAME goes into the scratch folder's name
#
# Afterwards $scratch is a fresh folder, removed on exit. Background jobs are those of background_jobs.sh: start
# one with `job & started+=($!); disown`; on exit, however the script ends, every group is ended, the last started
# first. end_group PID ends one group at once.
# shellcheck source=background_jobs.sh
source "$(dirname "${BASH_SOURCE[0]}")/background_jobs.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/lumirra-$1.XXXXXX")

cleanup() {
  end_started
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
