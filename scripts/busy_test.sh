#!/usr/bin/env bash
# Runs the whole suite (scripts/test.sh, both passes) on a machine kept busy twice over: beside it,
# two busy loops for each core, in a process group of their own that is ended however the script
# ends. Exits with the suite's status. A test that passes idle and fails here depends on how fast
# the machine is. Another command given as arguments runs in place of scripts/test.sh, e.g.
#   scripts/busy_test.sh env QT_QPA_PLATFORM=offscreen ctest --test-dir build -R Download --repeat until-fail:5
# ZANDORIA_BUSY_LOOPS sets another number of loops.
set -euo pipefail
cd "$(dirname "$0")/.."
loops=${ZANDORIA_BUSY_LOOPS:-$((2 * $(nproc)))}
[ $# -gt 0 ] || set -- scripts/test.sh

# The loops in one process group: with job control on, the shell starts a background job in a group
# of its own, numbered by the job's process id.
set -m
sh -c 'i=0; while [ "$i" -lt "$1" ]; do sh -c "while :; do :; done" & i=$((i + 1)); done; wait' \
  busy-loops "$loops" </dev/null >/dev/null 2>&1 &
group=$!
set +m
# shellcheck disable=SC2317  # run by the trap
stop_loops() { kill -- "-$group" 2>/dev/null || true; }
trap stop_loops EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
echo "busy_test: $loops busy loops beside: $*" >&2

status=0
"$@" || status=$?
echo "busy_test: '$*' ended with $status, beside $loops busy loops" >&2
exit "$status"
