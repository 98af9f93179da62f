#!/usr/bin/env bash
# Builds Zandoria (installing what it needs) and starts it. ZANDORIA_BUILD_DIR names another build
# folder than build/. ZANDORIA_BUILT=1 says that folder is known to be up to date: the program is then
# started as built, and nothing is installed, configured or built. The test that runs this script sets
# both, once Ninja has found nothing to do in the build its fellow tests run from, so that it leaves
# that build alone while they run.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${ZANDORIA_BUILD_DIR:-build}
[ "${ZANDORIA_BUILT:-}" = 1 ] || scripts/setup.sh "$build_dir"
# The build writes where it put the program.
program=$(cat "$build_dir/program-path")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo "
  echo "Zandoria needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are unset)."
  echo "To start it without a screen, under a virtual display:"
  printf "  %sapt-get install -y xvfb xauth && xvfb-run -a -s '-screen 0 1280x1024x24' %q\n" "$sudo" "$program"
  exit 1
fi
exec "$program" "$@"
