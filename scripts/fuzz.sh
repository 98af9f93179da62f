#!/usr/bin/env bash
# Runs every fuzz target for a fixed number of runs (default 20000 each) from its seed inputs.
# Usage: scripts/fuzz.sh [runs] [build folder, default build-fuzz]. Builds the targets first
# (clang++ with -DZANDORIA_FUZZ=ON); a crash stops the script and leaves the input in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20000}
build_dir=${2:-build-fuzz}
targets=(fuzz_archive_parser fuzz_document_readers fuzz_text_conversion fuzz_integer_conversion fuzz_window_readers
  fuzz_saved_documents)

if [ ! -f "$build_dir/build.ninja" ]; then
  CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DZANDORIA_FUZZ=ON -DZANDORIA_QT=OFF -DZANDORIA_BENCH=OFF >/dev/null
fi
cmake --build "$build_dir" --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in "${targets[@]}"; do
  # The seeds are copied: libFuzzer adds what it finds to its first corpus folder.
  mkdir -p "$work/$target"
  cp fuzz/seeds/"${target#fuzz_}"/* "$work/$target/"
  # -timeout=10 fails an input that runs 10 s. Of the inputs a 20,000-run round keeps, the slowest took
  # 78 ms (fuzz_saved_documents; fuzz_window_readers 57 ms, the others 4 ms at most) on an idle machine
  # of 15 cores, and 168 ms with two busy loops a core beside it (scripts/busy_test.sh): the limit is 60
  # times that.
  echo "== $target: $runs runs"
  if ! (cd "$build_dir" && "fuzz/$target" -runs="$runs" -max_len=4096 -timeout=10 "$work/$target" \
          >"$work/$target.log" 2>&1); then
    tail -n 40 "$work/$target.log"
    echo "$target failed; the input that broke it is in $build_dir" >&2
    exit 1
  fi
  tail -n 1 "$work/$target.log"
done
echo "Fuzzing finished without a crash."
