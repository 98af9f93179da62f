#!/usr/bin/env bash
# Fires random user events at every window for a long run under AddressSanitizer and
# UndefinedBehaviorSanitizer. Usage: scripts/monkey.sh [sequences, default 200] [first seed].
# Builds build-asan (-DZANDORIA_SANITIZE=ON) first; each sequence is a fresh program on its own seed,
# and a failure names the seed that replays it (ZANDORIA_MONKEY_SEED=<seed> scripts/monkey.sh 1).
set -euo pipefail
cd "$(dirname "$0")/.."
sequences=${1:-200}
seed=${2:-${ZANDORIA_MONKEY_SEED:-1}}
build_dir=build-asan

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DZANDORIA_SANITIZE=ON -DZANDORIA_BENCH=OFF \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
fi
cmake --build "$build_dir" --target window_monkey_tests -j4
ZANDORIA_MONKEY_SEQUENCES="$sequences" ZANDORIA_MONKEY_SEED="$seed" \
  "$build_dir/tests/app/window_monkey_tests" --gtest_brief=1
