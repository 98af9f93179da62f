#!/usr/bin/env bash
# What printing text costs, counted in instructions: runs bench/print_counts.cpp's program of a build
# under callgrind, case by case, each in a process of its own, several at a time, and prints for each
# the millions of instructions of the part it measures (for a later plan, the mean of its runs):
#   scripts/print_counts.sh [-j jobs] [-o folder] <build folder> [case:mode ...]
# With no cases, those of docs/printing.md's "What it costs". Modes: first, later, print, jobs (twenty
# plans of a twentieth of the text each, one after another; the program then prints the process's peak
# memory, which is to be read of a run without valgrind: build/bench/zandoria_print_counts
# mixed_scripts_12mb jobs), and first_print for thaana_line and replacement_line. Offscreen, with
# QT_HASH_SEED=0; FONTCONFIG_FILE, if set, names the fonts (a desktop's:
# FONTCONFIG_FILE="$(scripts/desktop_fonts.sh build)"). The callgrind files and each run's output stay
# in the folder of -o (default: a new one in /tmp). Count the builds to compare with the same
# FONTCONFIG_FILE: a first plan in which Qt loads many faces counts a few per cent more or less with
# where the fonts' folder lies. The count of a long print varies by up to 0.5% from run to run (where
# the PDF engine's buffers are moved as they grow); the others repeat to 0.1%.
#
# The same cases timed without valgrind, the builds of two folders taken in turn, each case run `-r`
# times (default 5) by each, one process at a time; prints each build's times (ms) side by side:
#   scripts/print_counts.sh --time [-r runs] <build folder> <other build folder> [case:mode ...]
set -euo pipefail

default_cases=(
  cjk_ideographs:first refused_script:first refused_script:later cjk_ideographs:later cjk_ideographs:print
  zero_width_line:later zero_width_line:print piled_accents:later piled_accents:print
  report_100000_lines:later report_100000_lines:print devanagari_report_100000_lines:later
  zero_width_marks_200000_units:later devanagari_and_blanks_200000_units:later mixed_scripts_12mb:later
  million_flags:later million_families:later million_devanagari:later million_joined_jamo:later
  million_devanagari:print arabic_words_3000000_units:later arabic_words_3000000_units:print
  mixed_scripts_12mb:first mixed_scripts_12mb:print zero_width_marks_200000_units:first
  thaana_line:first_print replacement_line:first_print
)
# Started first, so that the short cases fill the gaps beside them: each runs for many minutes.
long_cases=" report_100000_lines devanagari_report_100000_lines mixed_scripts_12mb arabic_words_3000000_units "
machine_fonts="the machine's own (no FONTCONFIG_FILE)"

usage() {
  awk 'NR > 1 && !/^#/ {exit} NR > 1' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}
program() { echo "$1/bench/zandoria_print_counts"; }
check_build() {
  [ -x "$(program "$1")" ] || { echo "print_counts: no $(program "$1") (valgrind/callgrind.h missing at configure?)" >&2; exit 1; }
}
fonts_said() { echo "fonts: ${FONTCONFIG_FILE:-$machine_fonts}" >&2; }
# The wall time the program printed, in milliseconds.
wall_ms() { sed -n 's/.* wall_ms=\([0-9.]*\).*/\1/p' "$1"; }
median() {
  printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m}'
}

# --time: each case run by the two builds in turn, one process at a time.
time_builds() {
  local first_build=$1 second_build=$2 spec build r a b scratch
  shift 2
  check_build "$first_build"
  check_build "$second_build"
  local cases=("$@")
  [ ${#cases[@]} -gt 0 ] || cases=("${default_cases[@]}")
  fonts_said
  echo "# case mode | $first_build (ms) | $second_build (ms) | ratio of the medians" >&2
  scratch=$(mktemp)
  for spec in "${cases[@]}"; do
    local first_times=() second_times=()
    for ((r = 0; r < runs; ++r)); do
      for build in "$first_build" "$second_build"; do
        if ! "$(program "$build")" "${spec%%:*}" "${spec#*:}" >"$scratch" 2>/dev/null; then
          echo "print_counts: $spec failed with $build" >&2
          rm -f "$scratch"
          exit 1
        fi
        if [ "$build" = "$first_build" ]; then first_times+=("$(wall_ms "$scratch")"); else second_times+=("$(wall_ms "$scratch")"); fi
      done
    done
    a=$(median "${first_times[@]}")
    b=$(median "${second_times[@]}")
    printf '%s %s | %s | %s | %s\n' "${spec%%:*}" "${spec#*:}" "${first_times[*]}" "${second_times[*]}" \
      "$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.2f", (a > 0) ? b / a : 0}')"
  done
  rm -f "$scratch"
}

# One case under callgrind: the counted part's dump is <name>.cg.1 (the file written at exit holds
# nothing counted).
run_one() {
  local build=$1 spec=$2 name=${2/:/.}
  rm -f "$out/$name".cg*
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/$name.cg" \
    "$(program "$build")" "${spec%%:*}" "${spec#*:}" >"$out/$name.out" 2>"$out/$name.log"
}

# The counts, in the order asked: the dump's total of instructions over the runs the program made.
report() {
  local spec name total count failed=0
  printf '%-36s %-12s %14s\n' case mode "instructions (M)"
  for spec in "$@"; do
    name=${spec/:/.}
    total=$(awk '/^(summary|totals):/ {print $2; exit}' "$out/$name.cg.1" 2>/dev/null || true)
    count=$(sed -n 's/.* runs=\([0-9]*\).*/\1/p' "$out/$name.out" 2>/dev/null || true)
    if [ -z "$total" ] || [ -z "$count" ]; then
      printf '%-36s %-12s %14s  (see %s)\n' "${spec%%:*}" "${spec#*:}" failed "$out/$name.log"
      failed=1
      continue
    fi
    printf '%-36s %-12s %14s\n' "${spec%%:*}" "${spec#*:}" "$(awk -v t="$total" -v n="$count" 'BEGIN {printf "%.2f", t / n / 1e6}')"
  done
  return "$failed"
}

count_build() {
  local build=$1 spec running=0
  shift
  check_build "$build"
  command -v valgrind >/dev/null || { echo "print_counts: valgrind is not installed" >&2; exit 1; }
  local cases=("$@") ordered=()
  [ ${#cases[@]} -gt 0 ] || cases=("${default_cases[@]}")
  [ -n "$out" ] || out=$(mktemp -d /tmp/print_counts.XXXXXX)
  mkdir -p "$out"
  fonts_said
  echo "callgrind files in $out" >&2
  # The long cases first, then the rest, at most $jobs at a time.
  for spec in "${cases[@]}"; do [[ $long_cases == *" ${spec%%:*} "* ]] && ordered+=("$spec"); done
  for spec in "${cases[@]}"; do [[ $long_cases == *" ${spec%%:*} "* ]] || ordered+=("$spec"); done
  for spec in "${ordered[@]}"; do
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    run_one "$build" "$spec" &
    running=$((running + 1))
  done
  wait || true
  report "${cases[@]}"
}

main() {
  local time_mode=0
  jobs=4 runs=5 out=""
  while [ $# -gt 0 ]; do
    case $1 in
      --time) time_mode=1 ;;
      -j) jobs=$2; shift ;;
      -r) runs=$2; shift ;;
      -o) out=$2; shift ;;
      -*) usage ;;
      *) break ;;
    esac
    shift
  done
  export QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0
  if [ "$time_mode" -eq 1 ]; then
    [ $# -ge 2 ] || usage
    time_builds "$@"
  else
    [ $# -ge 1 ] || usage
    count_build "$@"
  fi
}

# The whole script is read before it runs, so that editing it does not disturb a run under way.
main "$@"; exit $?
