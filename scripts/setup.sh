#!/usr/bin/env bash
# Installs the Debian packages the project needs when they are missing, then configures and
# builds into the folder given as first argument (default: build). Extra arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libicu-dev libfontconfig-dev libgl-dev libxcb1-dev libcurl4-openssl-dev
          libgtest-dev libgmock-dev libbenchmark-dev clang-format fonts-dejavu-core
          fonts-dejavu-extra qt6-translations-l10n poppler-utils xvfb xauth x11-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir"
