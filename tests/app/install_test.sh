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

# A start from another folder, with a home of its own; the program runs until the timeout ends it.
mkdir -p "$work/home" "$work/run"
cd "$work/run"
status=0
env -i PATH=/usr/bin:/bin HOME="$work/home" QT_QPA_PLATFORM=offscreen \
  timeout 5 "$work/prefix/bin/zandoria" >"$work/out.txt" 2>&1 || status=$?
if [ "$status" -ne 124 ]; then
  echo "the installed program ended by itself (status $status):"
  cat "$work/out.txt"
  exit 1
fi
data="$work/home/.local/share/zandoria"
[ -s "$data/estrazioni.dat" ] || { echo "the fresh data folder was not seeded"; exit 1; }
cmp -s "$data/estrazioni.dat" "$work/prefix/share/zandoria/estrazioni.dat" || { echo "the seeded archive differs"; exit 1; }
[ -d "$data/files" ] || { echo "no files folder"; exit 1; }
for folder in "$data" "$data/files"; do
  [ "$(stat -c %a "$folder")" = 700 ] || { echo "$folder is not private: mode $(stat -c %a "$folder")"; exit 1; }
done
echo "1 passed, 0 failed"
