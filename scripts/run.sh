#!/usr/bin/env bash
# Builds Zandoria (installing what it needs) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Zandoria needs a graphical display, and none was found (DISPLAY and WAYLAND_DISPLAY are unset)."
  echo "To start it without a screen, under a virtual display:"
  echo "  sudo apt-get install -y xvfb && xvfb-run -s '-screen 0 1280x1024x24' build/src/qtfront/zandoria"
  exit 1
fi
exec build/src/qtfront/zandoria "$@"
