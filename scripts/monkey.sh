#!/usr/bin/env bash
# Fires random user events at every window for a long run under AddressSanitizer and
# UndefinedBehaviorSanitizer. Usage: scripts/monkey.sh [sequences, default 200] [first seed].
# Builds build-asan (-DZANDORIA_SANITIZE=ON) first, through ccache when it is installed; each sequence
# is a fresh program on its own seed, as many at once as the machine has cores (ZANDORIA_MONKEY_JOBS
# sets another number). A failure, a sanitizer abort among them, names the seed that replays it
# (ZANDORIA_MONKEY_SEED=<seed> scripts/monkey.sh 1) and shows the end of that sequence's output.
set -euo pipefail
cd "$(dirname "$0")/.."
sequences=${1:-200}
seed=${2:-${ZANDORIA_MONKEY_SEED:-1}}
jobs=${ZANDORIA_MONKEY_JOBS:-$(nproc)}
build_dir=build-asan

# Configured every time, so that a ccache installed or removed since the last run is taken into account.
launcher=
if command -v ccache >/dev/null 2>&1; then launcher=ccache; fi
cmake -S . -B "$build_dir" -G Ninja -DZANDORIA_SANITIZE=ON -DZANDORIA_BENCH=OFF \
      -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" >/dev/null
cmake --build "$build_dir" --target window_monkey_tests -j "$jobs"

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
program="$build_dir/tests/app/window_monkey_tests"

# One sequence as its own process: a sanitizer abort ends that process alone, and its seed is known.
run_sequence() {
  ZANDORIA_MONKEY_SEQUENCES=1 ZANDORIA_MONKEY_SEED="$1" "$program" --gtest_brief=1 >"$logs/$1.log" 2>&1
}

failed=()
declare -A running=()  # process id -> seed
finish_one() {
  local pid status=0
  wait -n -p pid "${!running[@]}" || status=$?
  [ "$status" -eq 0 ] || failed+=("${running[$pid]}")
  unset "running[$pid]"
}

last=$((seed + sequences - 1))
for ((s = seed; s <= last; ++s)); do
  [ ${#failed[@]} -eq 0 ] || break  # a failure: start no more, let the running ones end
  while [ ${#running[@]} -ge "$jobs" ]; do finish_one; done
  run_sequence "$s" &
  running[$!]=$s
done
while [ ${#running[@]} -gt 0 ]; do finish_one; done

if [ ${#failed[@]} -eq 0 ]; then
  echo "$sequences sequences (seeds $seed..$last) ended without a fault."
  exit 0
fi
for s in $(printf '%s\n' "${failed[@]}" | sort -n); do
  log="$logs/$s.log"
  # A sanitizer report is shown from its first line, without the shadow-memory map; anything else by its end.
  report=$(grep -nE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$log" | head -n 1 | cut -d: -f1)
  if [ -n "$report" ]; then
    kind="a sanitizer abort"
    echo "== seed $s: $kind:" >&2
    tail -n "+$report" "$log" | sed '/^Shadow bytes around/,$d' | head -n 60 >&2
  else
    kind="a failure"
    echo "== seed $s: $kind; the end of its output:" >&2
    tail -n 60 "$log" >&2
  fi
  echo "Seed $s ended in $kind. Replay it with: ZANDORIA_MONKEY_SEED=$s scripts/monkey.sh 1" >&2
done
exit 1
