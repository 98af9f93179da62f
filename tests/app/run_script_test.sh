#!/usr/bin/env bash
# The README's run command as a user runs it: scripts/run.sh, under a virtual display, on a fresh data
# folder and settings, must bring up the program's main window with its terms of use; without a display
# it must print a command that, copied, starts the program. Ends everything it started.
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home"

# Runs "$@" in a process group of its own, in the background, with a fresh home and data folder.
start() {
  setsid env -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    ZANDORIA_DATA_DIR="$work/data" ZANDORIA_BUILD_DIR="$build" "$@" >"$work/out.txt" 2>&1 &
  pids+=($!)
}

# Waits up to 60 s for windows named "Zandoria" and "Zandoria Regole di Utilizzo" on display $1, while
# process $2 runs.
windows_up() {
  for _ in $(seq 120); do
    kill -0 "$2" 2>/dev/null || return 1
    tree=$(DISPLAY=$1 xwininfo -root -tree 2>/dev/null || true)
    if grep -q '"Zandoria"' <<<"$tree" && grep -q '"Zandoria Regole di Utilizzo"' <<<"$tree"; then return 0; fi
    sleep 0.5
  done
  return 1
}

# The script itself, under a display of its own.
display=:$((90 + RANDOM % 400))
setsid Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.txt" 2>&1 &
pids+=($!)
start env DISPLAY="$display" "$source_dir/scripts/run.sh"
if ! windows_up "$display" "${pids[1]}"; then
  echo "scripts/run.sh did not bring up the main window and its terms of use; it printed:"
  cat "$work/out.txt"
  exit 1
fi
kill -- "-${pids[1]}"
pids=("${pids[0]}")

# Without a display: the command it prints, copied as it is, starts the program.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY ZANDORIA_BUILD_DIR="$build" "$source_dir/scripts/run.sh" >"$work/hint.txt" 2>&1 ||
  status=$?
[ "$status" -eq 1 ] || { echo "without a display scripts/run.sh ended with $status"; cat "$work/hint.txt"; exit 1; }
hint=$(grep -o 'xvfb-run .*' "$work/hint.txt" || true)
[ -n "$hint" ] || { echo "without a display scripts/run.sh gave no command:"; cat "$work/hint.txt"; exit 1; }
rm -rf "$work/data" "$work/home" && mkdir -p "$work/home"
start bash -c "cd '$work' && $hint"
# The virtual display xvfb-run made for it, and its authority file, read off its X server's arguments.
server=""
for _ in $(seq 120); do
  server=$(ps -o args= -g "${pids[1]}" | grep -m1 '^Xvfb ' || true)
  [ -n "$server" ] && break
  sleep 0.25
done
display_of_hint=$(grep -o '^Xvfb :[0-9]*' <<<"$server" | cut -d' ' -f2)
auth=$(grep -o -- '-auth [^ ]*' <<<"$server" | cut -d' ' -f2)
if [ -z "$display_of_hint" ] || ! XAUTHORITY="$auth" windows_up "$display_of_hint" "${pids[1]}"; then
  echo "the command printed without a display did not start the program: $hint"
  cat "$work/out.txt"
  exit 1
fi
echo "1 passed, 0 failed"
