#!/usr/bin/env bash
# Searches one design again and again with new seeds until it is found or a time budget is spent.
#
# Usage: tools/catalogue/run_long_search.sh <catalogue_search binary> "v K T M R" <budget seconds>
#            <seconds per run> <log folder> "options of run 1" ["options of run 2" ...]
# The runs take the option sets in turn, one run at a time, at the lowest priority; the script
# stops by itself when the budget is spent, and writes designs/v-K-T-M-R.txt when a run succeeds.
# Each run's progress goes to <log folder>/v-K-T-M-R.<seed>.log.
#
# Example (the two-stage search over orbits of six 3-cycles, then all blocks freed):
#   tools/catalogue/run_long_search.sh build-catalogue/catalogue_search "20 6 4 6 66" 5400 1200 /tmp/logs \
#       "--group 3,6 --stage1 300 --temp 2.5 --temp2 0.65" "--group 3,6 --stage1 300 --temp 2.5 --temp2 0.8"
set -euo pipefail
search=$(realpath "$1")
figures=$2
budget=$3
per_run=$4
logs=$(realpath "$5")
shift 5
option_sets=("$@")
[[ ${#option_sets[@]} -gt 0 ]] || option_sets=("")
mkdir -p "$logs"
cd "$(dirname "$0")/designs"
name=${figures// /-}
end=$(($(date +%s) + budget))
seed=0
while [[ ! -s $name.txt ]]; do
  left=$((end - $(date +%s)))
  ((left >= 60)) || break
  seconds=$((left < per_run ? left : per_run))
  options=${option_sets[$((seed % ${#option_sets[@]}))]}
  seed=$((seed + 1))
  echo "$name: seed $seed, $seconds s, options: $options"
  # shellcheck disable=SC2086
  if nice -n 19 "$search" $figures "$seed" "$seconds" "$name.$seed.tmp" $options 2>"$logs/$name.$seed.log"; then
    mv -n "$name.$seed.tmp" "$name.txt"
    echo "$name: found (seed $seed)"
  else
    echo "$name: not found (seed $seed): $(grep -o 'best cost [0-9]*' "$logs/$name.$seed.log" | tail -n 1)"
  fi
  rm -f "$name.$seed.tmp"
done
