#!/usr/bin/env bash
# Builds Zandoria with its tests (installing what it needs), checks the format and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
# The code keeps the repository's format (.clang-format).
git ls-files -z -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'tools/*.cpp' \
  'tools/*.h' | xargs -0 clang-format --dry-run -Werror
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
