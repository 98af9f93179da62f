#!/usr/bin/env bash
# The README's run command as a user runs it: scripts/run.sh, under a virtual display, on a fresh data
# folder and settings, must bring up the program's main window with its terms of use; without a display
# it must print a command that, copied, starts the program. Ends everything it started.
# The build it is given is the one the other tests run from, and it changes nothing there: run.sh would
# configure and build it while they run, so the test first has Ninja find nothing to build in it, then
# tells run.sh so (ZANDORIA_BUILT=1), and run.sh starts the program as built. That for a user run.sh
# builds first is checked on a tree of stand-ins.
# Arguments: the source folder, the build folder, the Ninja that builds it.
set -euo pipefail
source_dir=$1
build=$2
ninja=$3
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home"

# A dry run (-n) only reads the build.
if ! plan=$("$ninja" -C "$build" -n 2>&1) || ! grep -qx 'ninja: no work to do.' <<<"$plan"; then
  echo "the build in $build is not up to date: build it first (cmake --build $build), then run the tests."
  echo "This test starts the program as built, and builds nothing while the other tests run from it."
  echo "Ninja would do:"
  head -n 20 <<<"$plan"
  exit 1
fi

# For a user, run.sh runs setup.sh on its build folder, then starts the program the build wrote down,
# with the arguments given: here a copy of it among stand-ins that note how they were run.
standins=$work/standins
mkdir -p "$standins/scripts"
cp "$source_dir/scripts/run.sh" "$standins/scripts/run.sh"
# shellcheck disable=SC2016  # the stand-ins' own lines, expanded as they run
printf '%s\n' '#!/usr/bin/env bash' 'echo "setup.sh $*" >>log' 'mkdir -p "$1"' 'echo "$PWD/program" >"$1/program-path"' \
  >"$standins/scripts/setup.sh"
# shellcheck disable=SC2016
printf '%s\n' '#!/usr/bin/env bash' 'echo "program $*" >>"$(dirname "$0")/log"' >"$standins/program"
chmod +x "$standins/scripts/setup.sh" "$standins/program"
touch "$standins/log"
(cd "$work" && env -u ZANDORIA_BUILT -u ZANDORIA_BUILD_DIR DISPLAY=:0 "$standins/scripts/run.sh" --primo secondo) \
  >"$work/standins.txt" 2>&1 || true
if [ "$(cat "$standins/log")" != $'setup.sh build\nprogram --primo secondo' ]; then
  echo "for a user, scripts/run.sh must build with setup.sh, then start the program built; it ran:"
  cat "$standins/log"
  echo "and printed:"
  cat "$work/standins.txt"
  exit 1
fi

# Runs "$@" in a process group of its own, in the background, with a fresh home and data folder, on
# the build as it stands.
start() {
  setsid env -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    ZANDORIA_DATA_DIR="$work/data" ZANDORIA_BUILD_DIR="$build" ZANDORIA_BUILT=1 "$@" >"$work/out.txt" 2>&1 &
  pids+=($!)
}

# Waits up to 60 s for windows named "Zandoria" and "Zandoria Regole di Utilizzo" on display $1, while
# process $2 runs: they are up 0.5-0.6 s after the start idle, 0.7 s at most with two busy loops a core
# beside it (scripts/busy_test.sh); the guard against windows that never come is 90 times that, and
# leaves this test's three waits together well within the 300 s ctest allows it.
windows_up() {
  for _ in $(seq 120); do
    kill -0 "$2" 2>/dev/null || return 1
    windows_on "$1" && return 0
    sleep 0.5
  done
  return 1
}
# Whether display $1 shows both windows now.
windows_on() {
  tree=$(DISPLAY=$1 xwininfo -root -tree 2>/dev/null || true)
  grep -q '"Zandoria"' <<<"$tree" && grep -q '"Zandoria Regole di Utilizzo"' <<<"$tree"
}

# The script itself, under a display of its own: Xvfb takes a display no other server holds, and writes
# its number once it takes connections, which is awaited, for run.sh, building nothing, starts the
# program at once. It does so 60 ms after its start idle, 150 ms at most with two busy loops a core
# beside it (scripts/busy_test.sh); the guard is 30 s, 200 times that.
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display.txt" >"$work/xvfb.txt" 2>&1 &
pids+=($!)
for _ in $(seq 120); do
  grep -q '^[0-9]' "$work/display.txt" && break
  sleep 0.25
done
grep -q '^[0-9]' "$work/display.txt" || { echo "Xvfb did not start:"; cat "$work/xvfb.txt"; exit 1; }
display=:$(head -n 1 "$work/display.txt")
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
env -u DISPLAY -u WAYLAND_DISPLAY ZANDORIA_BUILD_DIR="$build" ZANDORIA_BUILT=1 "$source_dir/scripts/run.sh" \
  >"$work/hint.txt" 2>&1 || status=$?
[ "$status" -eq 1 ] || { echo "without a display scripts/run.sh ended with $status"; cat "$work/hint.txt"; exit 1; }
hint=$(grep -o 'xvfb-run .*' "$work/hint.txt" || true)
[ -n "$hint" ] || { echo "without a display scripts/run.sh gave no command:"; cat "$work/hint.txt"; exit 1; }

# The display of the X server that xvfb-run runs for the command in process group $1, and its authority
# file, read off that server's arguments: "display authority", or nothing while there is none.
hint_server() {
  { ps -o args= -g "$1" || true; } | sed -n 's/^Xvfb \(:[0-9]*\) .* -auth \([^ ]*\).*/\1 \2/p' | head -n 1
}

# Waits for the program's windows on that display while process $1 runs, the server read again at
# every look: xvfb-run -a goes on to the next display by itself when its server finds the one it
# chose taken, so the first server seen need not be the program's. The windows are up 0.3 s after
# the start idle, 0.4 s at most with two busy loops a core beside it (scripts/busy_test.sh); the
# guard, 360 looks 0.25 s apart (90 s, over 200 times that), is for all the runs below together.
looks=360
hint_windows_up() {
  while [ "$looks" -gt 0 ]; do
    looks=$((looks - 1))
    kill -0 "$1" 2>/dev/null || return 1
    server=$(hint_server "$1")
    if [ -n "$server" ] && XAUTHORITY="${server#* }" windows_on "${server%% *}"; then return 0; fi
    sleep 0.25
  done
  return 1
}

# Another X server, started beside this test by something else, can take the display xvfb-run -a
# chose after it found it free and before its own server started. xvfb-run then ends at once, and
# what it ran says so: the program could not connect to the display, or Xvfb found it held.
display_taken() {
  grep -q -e 'could not connect to display' -e 'Server is already active for display' \
    -e 'server already running' "$work/out.txt"
}

# The command runs, on a fresh data folder and home each time, again only when it ended with its
# display taken, 5 times at most; any other failure fails at once.
tries=5
for try in $(seq "$tries"); do
  rm -rf "${work:?}/data" "${work:?}/home" && mkdir -p "$work/home"
  start bash -c "cd '$work' && $hint"
  hint_windows_up "${pids[1]}" && break
  if kill -0 "${pids[1]}" 2>/dev/null || ! display_taken; then
    echo "the command printed without a display did not start the program: $hint"
    cat "$work/out.txt"
    exit 1
  fi
  echo "the display xvfb-run chose for the command was taken by another X server (run $try of $tries); it printed:"
  cat "$work/out.txt"
  kill -- "-${pids[1]}" 2>/dev/null || true
  pids=("${pids[0]}")
  if [ "$try" -eq "$tries" ]; then
    echo "the display xvfb-run chose for the command printed without a display was taken by another X server"
    echo "every time, $tries times: $hint"
    exit 1
  fi
done
echo "1 passed, 0 failed"
