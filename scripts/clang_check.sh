#!/usr/bin/env bash
# Builds everything with clang++ into build-clang and runs every test there (headless), then runs
# the fuzz targets for a short fixed number of runs (scripts/fuzz.sh). Not part of CI: it doubles
# the build time. Usage: scripts/clang_check.sh [fuzz runs, default 20000].
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20000}
if ! command -v clang++ >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi
CXX=clang++ scripts/setup.sh build-clang -DZANDORIA_BENCH=OFF
QT_QPA_PLATFORM=offscreen ctest --test-dir build-clang --output-on-failure -j "$(nproc)"
scripts/fuzz.sh "$runs" build-fuzz
