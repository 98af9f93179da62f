#!/usr/bin/env bash
# Runs the whole test suite under one of the larger sets of fonts that players' desktops have, far more
# than CI's DejaVu and scripts/desktop_fonts.sh's desktop: a developer's tool, not part of CI.
#   scripts/font_sets.sh <build folder> <set> [ctest arguments...]
#   scripts/font_sets.sh --list
# The set's packages are fetched with `apt-get download` and unpacked with `dpkg-deb -x` into
# <build folder>/font-sets/<set>/root, without installing them; <build folder>/font-sets/<set>/fonts.conf
# adds them, with their own fontconfig settings, to the machine's fonts, and the tests run headless
# (QT_QPA_PLATFORM=offscreen) with FONTCONFIG_FILE naming it:
#   ctest --test-dir <build folder> -j "${JOBS:-$(nproc)}" --output-on-failure [ctest arguments...]
# A set's folder already holding the same packages is used again without the network; the downloaded
# packages are kept in <build folder>/font-sets/debs, so that a set sharing packages with another (and
# `everything`) fetches only what it lacks. The set's family count and the run's time go to the standard
# error at the end. `-N` as ctest argument only unpacks the set (and lists the tests). The print tests that
# use scripts/desktop_fonts.sh's Unifont and Culmus find them in <build folder>/desktop-fonts, which is
# unpacked too. All five sets take some 2.5 GB unpacked, and their packages 370 MB.
#
# The sets (Debian 12's packages; the font packages they depend on come along, as in desktop_fonts.sh):
#   noto      every fonts-noto* package that holds fonts (core, extra, ui-core, ui-extra, mono, cjk,
#             cjk-extra, color-emoji; fonts-noto, -hinted and -unhinted only pull the others in), GNU
#             Unifont and GNU FreeFont (TrueType and OpenType): a desktop whose owner installed "all of
#             Noto", with the two fonts of widest coverage. Hundreds of families, many faces for one
#             letter, and Unifont's tall stacks of combining marks.
#   sil       every fonts-sil-* package, STIX (fonts-stix; Debian 12 has no STIX Two package) and Linux
#             Libertine: the scholarly and minority-script fonts, many with Graphite tables, private-use
#             letters (STIXNonUnicode, Linux Libertine's ligatures) and unusual metrics.
#   office    the fonts LibreOffice brings (what the libreoffice metapackage and libreoffice-core
#             depend on or recommend): Carlito, Caladea, Liberation (1 and 2), Linux Libertine,
#             OpenSymbol, Gentium Basic, Noto core, extra, UI core and mono. DejaVu, which they also
#             recommend, is the machine's own already.
#   printer   the fonts Debian's printing system (ghostscript) brings on every machine with a printer,
#             Noto Sans Mono, the URW base 35 and Droid Sans Fallback, beside the desktop set of
#             scripts/desktop_fonts.sh (which already lists them): the fonts CI's second pass has, Unifont
#             left aside, unpacked as a set of its own.
#   everything  all of the above together with scripts/desktop_fonts.sh's packages.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/unpacked_fonts.sh
. scripts/unpacked_fonts.sh

say() { echo "font_sets: $*" >&2; }
die() {
  say "$*"
  exit 2
}

# The desktop set, read from scripts/desktop_fonts.sh so that the two stay the same.
eval "$(sed -n '/^packages=(/,/)$/p' scripts/desktop_fonts.sh)"
desktop=("${packages[@]}")
[ ${#desktop[@]} -gt 0 ] || die "no packages read from scripts/desktop_fonts.sh"
unset packages

noto=(fonts-noto-core fonts-noto-extra fonts-noto-ui-core fonts-noto-ui-extra fonts-noto-mono fonts-noto-cjk
      fonts-noto-cjk-extra fonts-noto-color-emoji fonts-unifont fonts-freefont-ttf fonts-freefont-otf)
sil=(fonts-sil-abyssinica fonts-sil-akatab fonts-sil-alkalami fonts-sil-andika fonts-sil-andika-compact
     fonts-sil-andikanewbasic fonts-sil-annapurna fonts-sil-awami-nastaliq fonts-sil-charis
     fonts-sil-charis-compact fonts-sil-dai-banna fonts-sil-doulos fonts-sil-doulos-compact fonts-sil-ezra
     fonts-sil-galatia fonts-sil-gentium fonts-sil-gentium-basic fonts-sil-gentiumplus
     fonts-sil-gentiumplus-compact fonts-sil-harmattan fonts-sil-lateef fonts-sil-mingzat fonts-sil-mondulkiri
     fonts-sil-mondulkiri-extra fonts-sil-nuosusil fonts-sil-padauk fonts-sil-scheherazade fonts-sil-shimenkan
     fonts-sil-shimenkan-gsm fonts-sil-shimenkan-guifan fonts-sil-shimenkan-mas fonts-sil-shimenkan-mgs
     fonts-sil-shimenkan-salaowu fonts-sil-shimenkan-sapushan fonts-sil-shimenkan-taogu
     fonts-sil-shimenkan-zonghe fonts-sil-sophia-nubian fonts-sil-tagmukay fonts-sil-taiheritagepro
     fonts-sil-zaghawa-beria fonts-stix fonts-linuxlibertine)
office=(fonts-crosextra-carlito fonts-crosextra-caladea fonts-liberation fonts-liberation2 fonts-linuxlibertine
        fonts-opensymbol fonts-sil-gentium-basic fonts-noto-core fonts-noto-extra fonts-noto-ui-core
        fonts-noto-mono)
printer=(fonts-noto-mono fonts-urw-base35 fonts-droid-fallback "${desktop[@]}")
# shellcheck disable=SC2034 # the sets are read by name (set_packages)
everything=("${noto[@]}" "${sil[@]}" "${office[@]}" "${printer[@]}")
sets=(noto sil office printer everything)

# The packages of set $1, each once, in order.
set_packages() {
  local -n list=$1
  printf '%s\n' "${list[@]}" | awk '!seen[$0]++'
}

if [ "${1:-}" = --list ]; then
  for s in "${sets[@]}"; do
    printf '%s: %s\n' "$s" "$(set_packages "$s" | tr '\n' ' ')"
  done
  exit 0
fi
[ $# -ge 2 ] || die "usage: $0 <build folder> <set> [ctest arguments...] | $0 --list (sets: ${sets[*]})"
build_dir=$(realpath -m "$1")
set_name=$2
shift 2
[[ " ${sets[*]} " == *" $set_name "* ]] || die "no set named '$set_name' (sets: ${sets[*]})"
[ -f "$build_dir/CTestTestfile.cmake" ] || die "$build_dir is not a build folder (scripts/setup.sh $build_dir makes one)"
mapfile -t packages < <(set_packages "$set_name")
debs=$build_dir/font-sets/debs
fonts=$build_dir/font-sets/$set_name

# Downloads into $debs the packages of $@ that it does not hold yet.
download() {
  local missing=() p
  for p in "$@"; do
    compgen -G "$debs/${p}_*.deb" >/dev/null || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  # apt-get run as root downloads as the user _apt, who must be able to write where it downloads: into
  # a folder of its own in /tmp, or apt downloads unsandboxed, with a warning.
  local tmp
  tmp=$(mktemp -d)
  if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then chown _apt "$tmp"; fi
  say "downloading ${#missing[@]} packages"
  if ! (cd "$tmp" && apt-get download -qq "${missing[@]}" >&2); then
    # The lists may be too old: the mirror no longer holds the versions they name.
    update_lists
    (cd "$tmp" && apt-get download -qq "${missing[@]}" >&2) || {
      rm -rf "$tmp"
      return 1
    }
  fi
  mv "$tmp"/*.deb "$debs"/
  rm -rf "$tmp"
}

# Unpacks the set's packages and the font packages they depend on into $fonts/root.
fetch() {
  local needed
  mapfile -t needed < <(font_dependencies "${packages[@]}")
  local wanted
  mapfile -t wanted < <(printf '%s\n' "${packages[@]}" "${needed[@]}" | sort -u)
  mkdir -p "$debs"
  download "${wanted[@]}"
  rm -rf "$fonts"
  mkdir -p "$fonts/cache"
  for p in "${wanted[@]}"; do
    local deb
    deb=$(compgen -G "$debs/${p}_*.deb" | sort -V | tail -n 1)
    dpkg-deb -x "$deb" "$fonts/root"
  done
  printf '%s\n' "${packages[*]}" >"$fonts/packages"
  say "$set_name: $(find "$fonts/root" -type f \( -iname '*.tt[fc]' -o -iname '*.otf' -o -iname '*.t1' -o -iname '*.pf[ab]' \) | wc -l) font files from ${#wanted[@]} packages in $fonts/root"
}

if [ ! -f "$fonts/packages" ] || [ "$(cat "$fonts/packages")" != "${packages[*]}" ]; then fetch; fi

write_fonts_conf "$fonts"
export FONTCONFIG_FILE=$fonts/fonts.conf
# The cache made once here, not by each of the tests running side by side.
fc-cache "$fonts/root/usr/share/fonts" >&2
families=$(fc-list : family | sort -u | wc -l)

# The print tests that use scripts/desktop_fonts.sh's Unifont and Culmus find them in the build folder;
# without it they are skipped.
if ! scripts/desktop_fonts.sh "$build_dir" >/dev/null; then
  say "scripts/desktop_fonts.sh could not unpack its fonts: the tests that use them are skipped"
fi

say "$set_name: $families families; running the tests with FONTCONFIG_FILE=$FONTCONFIG_FILE"
start=$SECONDS
status=0
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" -j "${JOBS:-$(nproc)}" --output-on-failure "$@" || status=$?
say "$set_name: $families families; the tests took $((SECONDS - start)) s and $([ $status -eq 0 ] && echo passed || echo FAILED)"
exit $status
