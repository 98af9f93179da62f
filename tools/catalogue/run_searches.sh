#!/usr/bin/env bash
# Runs the design searches that the catalogue needs, several at once, and keeps what they find.
#
# Usage: tools/catalogue/run_searches.sh <catalogue_search binary> [seconds per try] [tries] [jobs]
# A design already in designs/ is not searched again.  Each try uses its own seed; a try that
# succeeds writes designs/v-K-T-M-R.txt.  Then run catalogue_build to rewrite the catalogue.
set -euo pipefail
search=$(realpath "$1")
seconds=${2:-300}
tries=${3:-4}
jobs=${4:-$(nproc)}
cd "$(dirname "$0")/designs"

# v K T M R and the search options that have worked for that kind of design.  The files in
# fixed/ hold blocks that a search keeps as they are: for 18 and 20 points, three groups whose
# own triples those blocks cover, so that the search only has to cover the triples across groups.
designs=(
  "9 6 3 3 7|"
  "11 6 3 3 11|"
  "12 6 3 3 15|"
  "13 6 3 3 21|"
  "14 6 3 3 25|"
  "15 6 3 3 31|"
  "16 6 3 3 38|"
  "17 6 3 3 44|--hot 0.4 --cold 0.04 --cooling 0.9995"
  "18 6 3 3 48|--fix ../fixed/three-groups-18.txt --tabu 4"
  "19 6 3 3 63|--tabu 4"
  "20 6 3 3 72|--fix ../fixed/three-groups-20.txt --tabu 4"
  "22 5 2 2 27|"
  "26 5 2 2 37|"
  "22 4 2 2 39|--hot 0.3 --cold 0.02 --cooling 0.999"
  "14 6 3 4 11|--tabu 3"
  "15 6 3 4 14|--tabu 4"
  "16 6 3 4 16|--tabu 4"
  "17 6 3 4 20|--tabu 4"
  "18 6 3 4 25|--tabu 4"
  "11 6 4 4 32|"
  "13 6 4 4 66|"
  "14 6 4 4 80|"
  "15 6 4 4 118|--tabu 4"
  "12 6 4 5 14|--tabu 4"
  "13 6 4 5 21|--tabu 4"
  "14 6 4 5 31|--tabu 4"
  "15 6 4 5 41|--tabu 4"
  "16 6 4 5 54|--tabu 4"
  "13 6 4 6 10|--tabu 4"
  "14 6 4 6 14|--tabu 4"
  "15 6 4 6 19|--tabu 4"
  "16 6 4 6 25|--tabu 4"
  "17 6 4 6 34|--tabu 4"
  "19 6 4 6 54|--tabu 4"
  "20 6 4 6 66|--tabu 4"
  "21 6 4 6 80|--tabu 4"
  "11 6 5 5 100|"
  "12 5 4 4 113|"
  "10 6 5 6 14|--tabu 4"
  "12 6 5 6 38|--complement 1 --tabu 4"
  "13 6 5 6 61|--tabu 4"
  "14 6 5 6 98|--tabu 4"
)

one_try() {
  local figures=$1 options=$2 seed=$3
  local name=${figures// /-}
  [[ -s $name.txt ]] && return 0
  # shellcheck disable=SC2086
  if "$search" $figures "$seed" "$seconds" "$name.$seed.tmp" $options 2>/dev/null; then
    mv -n "$name.$seed.tmp" "$name.txt"
    echo "$name: found (seed $seed)"
  else
    echo "$name: not found (seed $seed)"
  fi
  rm -f "$name.$seed.tmp"
}
export -f one_try
export search seconds

for ((seed = 1; seed <= tries; ++seed)); do
  for d in "${designs[@]}"; do
    printf '%s\0%s\0%s\0' "${d%%|*}" "${d#*|}" "$seed"
  done
done | xargs -0 -n 3 -P "$jobs" bash -c 'one_try "$0" "$1" "$2"'
