#!/usr/bin/env bash
# Builds Zandoria with its tests (installing what it needs), checks the format and runs every test,
# headless, twice: with the machine's fonts, then with a desktop's fonts added (scripts/desktop_fonts.sh
# unpacks them into build/desktop-fonts). Fails when a test fails in either pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
# The code keeps the repository's format (.clang-format).
git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' \
  'tools/*.h' | xargs -0 clang-format --dry-run -Werror
export QT_QPA_PLATFORM=offscreen

results=()
failed=0
# One pass of every test; its outcome and how long it took go into the summary.
run_pass() {
  local name=$1 start=$SECONDS outcome=passed
  shift
  echo "== Tests $name"
  "$@" ctest --test-dir build --output-on-failure -j "$(nproc)" || { outcome=FAILED; failed=1; }
  results+=("tests $name: $outcome ($((SECONDS - start)) s)")
}

# The desktop's fonts are fetched first: a print test of the first pass uses GNU Unifont, which
# scripts/desktop_fonts.sh unpacks beside them.
desktop=$(scripts/desktop_fonts.sh build) || desktop=
run_pass "with the machine's fonts" env
if [ -n "$desktop" ]; then
  run_pass "with a desktop's fonts" env FONTCONFIG_FILE="$desktop"
else
  results+=("tests with a desktop's fonts: FAILED (the fonts could not be fetched)")
  failed=1
fi

echo "== Summary"
printf '%s\n' "${results[@]}"
exit "$failed"
