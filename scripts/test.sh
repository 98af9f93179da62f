#!/usr/bin/env bash
# Builds Zandoria with its tests (installing what it needs), checks the format and runs every test,
# headless, twice: with the machine's fonts, then with a desktop's fonts added (scripts/desktop_fonts.sh
# unpacks them into build/desktop-fonts). Fails when a test fails in either pass.
# It shows the build's and each pass's progress at each tenth, every failing test with its whole
# output, and a summary: each pass's outcome and time, and each skipped test with its reason.
# CTest's own output and results of each pass stay in build/test-results/.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
# Qt warns on every start of a Qt program (the build lists the Qt tests too) when XDG_RUNTIME_DIR is
# unset, as it is for root on a server: a folder of the run's own stands for it (mktemp makes it 0700,
# as Qt asks).
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

# Ninja's progress lines ("[12/434] Building ...") are shown at each tenth of the build, and the last
# one before any other line (a compiler's message, an error); every other line is shown as it comes.
follow_build() {
  local line held='' shown=0 n total=0 last=0
  while IFS= read -r line; do
    if [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
      n=${BASH_REMATCH[1]}
      # Ninja counts again from 1 after it has run CMake once more.
      if ((BASH_REMATCH[2] != total || n < last)); then shown=0 total=${BASH_REMATCH[2]}; fi
      last=$n
      if ((n * 10 / total > shown || n == total)); then
        printf '%s\n' "$line"
        shown=$((n * 10 / total)) held=''
      else
        held=$line
      fi
    else
      [ -z "$held" ] || printf '%s\n' "$held"
      held=
      printf '%s\n' "$line"
    fi
  done
  [ -z "$held" ] || printf '%s\n' "$held"
}

echo "== Build (scripts/setup.sh build)"
scripts/setup.sh build 2>&1 | follow_build
# The code keeps the repository's format (.clang-format).
echo "== Format (clang-format)"
git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' \
  'tools/*.h' | xargs -0 clang-format --dry-run -Werror

# Reads CTest's output and shows the progress: a line at each tenth of the tests, at least every 30
# seconds (with the tests still running then), a line for each test that fails, and any line CTest
# prints besides its start and result lines and its own summary.
follow_ctest() {
  local start_re='^ *Start +[0-9]+: (.*)$'
  # "12/1798 Test  #34: <name> ....   Passed    0.07 sec", or "***Failed", "***Skipped", "***Timeout".
  local result_re='^ *([0-9]+)/([0-9]+) Test +#[0-9]+: (.*[^ ]) \.\.\.+ *(\*\*\*)?(.*[^ ]) +[0-9.]+ sec$'
  local own_re='^(Internal ctest changing into directory|Test project |[0-9]+% tests passed|Total Test time'
  own_re+='|The following tests (did not run|FAILED):$|'$'\t'' *[0-9]+ - |Errors while running CTest$'
  own_re+='|Output from these tests are in: |Use "--rerun-failed )|^$'
  local line='' part='' count=0 total=0 failed=0 shown=0 start=$SECONDS name status ended
  local -A running=()
  while :; do
    if IFS= read -r -t 30 part; then
      line+=$part
    else
      ended=$?
      line+=$part
      if ((ended > 128)); then # 30 seconds without a line
        echo "  $count/$total done, $failed failed ($((SECONDS - start)) s); running: ${!running[*]}"
        continue
      fi
      [ -n "$line" ] || break
    fi
    if [[ $line =~ $start_re ]]; then
      running[${BASH_REMATCH[1]}]=1
    elif [[ $line =~ $result_re ]]; then
      count=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]} name=${BASH_REMATCH[3]} status=${BASH_REMATCH[5]}
      unset "running[$name]"
      case $status in
        Passed | Skipped | "Not Run (Disabled)") ;;
        *)
          failed=$((failed + 1))
          echo "  FAILED: $name ($status)"
          ;;
      esac
      if ((count * 10 / total > shown || count == total)); then
        shown=$((count * 10 / total))
        echo "  $count/$total done, $failed failed ($((SECONDS - start)) s)"
      fi
    elif ! [[ $line =~ $own_re ]]; then
      printf '%s\n' "$line"
    fi
    line=
  done
}

results=()
failed=0
# One pass of every test, in parallel; its failing tests with their output, and its outcome, time and
# skipped tests in the summary.
run_pass() {
  local name=$1 file=$2 start=$SECONDS outcome=passed
  shift 2
  local junit=$PWD/build/test-results/$file.xml log=build/test-results/$file.log
  mkdir -p build/test-results
  rm -f "$junit"
  echo "== Tests $name ($(nproc) at a time)"
  "$@" ctest --test-dir build -j "$(nproc)" --output-junit "$junit" --test-output-size-failed 0 2>&1 |
    tee "$log" | follow_ctest || { outcome=FAILED; failed=1; }
  local took=$((SECONDS - start)) summary="no results: CTest wrote no $junit (its output: $log)"
  if [ -f "$junit" ]; then
    awk -v show=failures -f scripts/test_results.awk "$log" "$junit"
    summary=$(awk -v show=summary -f scripts/test_results.awk "$log" "$junit")
  fi
  [ "$outcome" = passed ] || echo "CTest's whole output of this pass: $log"
  results+=("tests $name: $outcome ($took s); $summary")
}

# The desktop's fonts are fetched first: a print test of the first pass uses GNU Unifont, which
# scripts/desktop_fonts.sh unpacks beside them.
desktop=$(scripts/desktop_fonts.sh build) || desktop=
run_pass "with the machine's fonts" machine-fonts env
if [ -n "$desktop" ]; then
  run_pass "with a desktop's fonts" desktop-fonts env FONTCONFIG_FILE="$desktop"
else
  results+=("tests with a desktop's fonts: FAILED (the fonts could not be fetched)")
  failed=1
fi

echo "== Summary"
printf '%s\n' "${results[@]}"
exit "$failed"
