#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed program there, offscreen, on a
# fresh data folder and with the source tree out of reach: it must seed the folder and keep running.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null

for f in bin/zandoria share/applications/zandoria.desktop share/icons/hicolor/scalable/apps/zandoria.svg \
         share/zandoria/estrazioni.dat; do
  [ -e "$work/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
for key in Name= Icon=zandoria Categories= Exec=zandoria; do
  grep -q "^$key" "$work/prefix/share/applications/zandoria.desktop" || { echo "desktop entry lacks $key"; exit 1; }
done

# A start from another folder, with a home of its own: the program must seed its data folder and still
# run 5 s after its start. It has seeded the folder within 50 ms idle, 0.25 s at most with two busy
# loops a core beside it (scripts/busy_test.sh); the guard against a folder never seeded is 60 s, 240
# times that, and within ctest's two minutes.
mkdir -p "$work/home" "$work/run"
cd "$work/run"
data="$work/home/.local/share/zandoria"
env -i PATH=/usr/bin:/bin HOME="$work/home" QT_QPA_PLATFORM=offscreen "$work/prefix/bin/zandoria" >"$work/out.txt" 2>&1 &
program=$!
trap 'kill "$program" 2>/dev/null || true; rm -rf "$work"' EXIT
seeded() { cmp -s "$data/estrazioni.dat" "$work/prefix/share/zandoria/estrazioni.dat" && [ -d "$data/files" ]; }
start=$SECONDS
while kill -0 "$program" 2>/dev/null && { ! seeded || [ $((SECONDS - start)) -le 5 ]; } &&
  [ $((SECONDS - start)) -lt 60 ]; do
  sleep 0.1
done
if ! kill -0 "$program" 2>/dev/null; then
  status=0
  wait "$program" || status=$?
  echo "the installed program ended by itself (status $status):"
  cat "$work/out.txt"
  exit 1
fi
kill "$program"
wait "$program" 2>/dev/null || true
[ -s "$data/estrazioni.dat" ] || { echo "the fresh data folder was not seeded"; exit 1; }
cmp -s "$data/estrazioni.dat" "$work/prefix/share/zandoria/estrazioni.dat" || { echo "the seeded archive differs"; exit 1; }
[ -d "$data/files" ] || { echo "no files folder"; exit 1; }
for folder in "$data" "$data/files"; do
  [ "$(stat -c %a "$folder")" = 700 ] || { echo "$folder is not private: mode $(stat -c %a "$folder")"; exit 1; }
done
echo "1 passed, 0 failed"
