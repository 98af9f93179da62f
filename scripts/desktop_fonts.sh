#!/usr/bin/env bash
# Unpacks the fonts of a desktop into <build folder>/desktop-fonts (default folder: build), without
# installing them, and prints the path of a fontconfig file that adds them to the machine's own fonts:
#   FONTCONFIG_FILE="$(scripts/desktop_fonts.sh build)" ctest --test-dir build
# The packages are fetched with `apt-get download` and unpacked with `dpkg-deb -x`; a folder already
# holding the same packages is used again without the network. Fontconfig keeps its cache of these
# fonts in the same folder. Messages go to the standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/unpacked_fonts.sh
. scripts/unpacked_fonts.sh
build_dir=$(realpath -m "${1:-build}")
fonts=$build_dir/desktop-fonts

# The fonts of a desktop in Debian 12: Noto for most scripts, colour emoji, Devanagari, Arabic,
# Hebrew, Thai, Chinese, Japanese and Korean, Symbola, the outline fallback for emoji and symbols, and
# GNU FreeFont, which many desktops have for its wide coverage: beside it, the monospaced printing font
# falls back to FreeSans for Devanagari, Bengali and Malayalam, and to FreeSerif for Tamil and Gujarati.
# Then the fonts that Debian's printing system (ghostscript) brings with it, on every machine with a
# printer: Noto Sans Mono, which draws the Latin letters the printing font lacks (Ǻ), the URW base 35
# and Droid Sans Fallback.
packages=(fonts-noto-core fonts-noto-color-emoji fonts-lohit-deva fonts-hosny-amiri culmus fonts-thai-tlwg-ttf
          fonts-noto-cjk fonts-symbola fonts-freefont-ttf fonts-noto-mono fonts-urw-base35 fonts-droid-fallback)
# GNU Unifont, unpacked beside them into $fonts/unifont and not among the desktop's fonts: it has the
# letters of nearly every script without the OpenType tables that Indic scripts or Thaana need, and a
# print test puts it alone beside DejaVu.
extra=(fonts-unifont)

say() { echo "desktop_fonts: $*" >&2; }

# Downloads the packages and what they need, and unpacks them into $fonts/root.
fetch() {
  local needed
  mapfile -t needed < <(font_dependencies "${packages[@]}")
  local wanted=("${packages[@]}" "${needed[@]}" "${extra[@]}")
  # apt-get run as root downloads as the user _apt, who must be able to write where it downloads: into
  # a folder of its own in /tmp, or apt downloads unsandboxed, with a warning.
  debs=$(mktemp -d)
  trap 'rm -rf "$debs"' EXIT
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then chown _apt "$debs"; fi
  say "downloading ${#wanted[@]} packages"
  if ! (cd "$debs" && apt-get download -qq "${wanted[@]}" >&2); then
    # The lists may be too old: the mirror no longer holds the versions they name.
    update_lists
    (cd "$debs" && apt-get download -qq "${wanted[@]}" >&2)
  fi
  rm -rf "$fonts"
  mkdir -p "$fonts/cache"
  local deb
  for deb in "$debs"/*.deb; do
    case $(basename "$deb") in
      fonts-unifont_*) dpkg-deb -x "$deb" "$fonts/unifont" ;;
      *) dpkg-deb -x "$deb" "$fonts/root" ;;
    esac
  done
  printf '%s\n' "${packages[*]} ${extra[*]}" >"$fonts/packages"
  say "$(find "$fonts/root" -type f \( -name '*.tt[fc]' -o -name '*.otf' \) | wc -l) font files in $fonts/root"
}

if [ ! -f "$fonts/packages" ] || [ "$(cat "$fonts/packages")" != "${packages[*]} ${extra[*]}" ]; then fetch; fi

write_fonts_conf "$fonts"
# The cache made once here, not by each of the tests running side by side.
if command -v fc-cache >/dev/null; then FONTCONFIG_FILE=$fonts/fonts.conf fc-cache "$fonts/root/usr/share/fonts" >&2; fi
echo "$fonts/fonts.conf"
