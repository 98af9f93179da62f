#!/usr/bin/env bash
# Builds Zandoria with its tests (installing what it needs) and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
