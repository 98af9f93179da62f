# shellcheck shell=bash
# Sourced by scripts/desktop_fonts.sh and scripts/font_sets.sh, which unpack font packages without
# installing them (each defines `say`):
#   update_lists                 reads the package lists (apt-get update, as root);
#   font_dependencies <package>  prints the font packages they depend on, reading the lists first
#                                where apt knows none of them (a fresh machine may have no lists);
#   write_fonts_conf <folder>    writes <folder>/fonts.conf, a fontconfig file that adds the fonts
#                                unpacked into <folder>/root, with their packages' own settings, to
#                                the machine's fonts, and keeps their cache in <folder>/cache.

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
update_lists() {
  say "reading the package lists (apt-get update)"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2
}

# Only the font packages they depend on: tools such as culmus's xfonts-utils are left out (and
# fonts-thai-tlwg-ttf holds no face of its own, its dependencies do).
font_dependencies() {
  local p
  for p in "$@"; do
    if ! apt-cache show "$p" >/dev/null 2>&1; then
      update_lists
      break
    fi
  done
  apt-cache depends --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces --no-enhances "$@" |
    awk '$1 ~ /Depends:$/ && $2 ~ /^fonts-/ {print $2}' | sort -u
}

write_fonts_conf() {
  local fonts=$1
  # The packages' own settings, which an installed package puts in /etc/fonts/conf.d (a link there may
  # name a file of the package by its installed path).
  local includes="" setting target
  for setting in "$fonts"/root/etc/fonts/conf.d/*.conf; do
    [ -e "$setting" ] || [ -L "$setting" ] || continue
    if [ -L "$setting" ]; then
      target=$(readlink "$setting")
      case $target in
        /*) setting=$fonts/root$target ;;
        *) setting=$(dirname "$setting")/$target ;;
      esac
    fi
    includes+="  <include ignore_missing=\"yes\">$(realpath -m "$setting")</include>"$'\n'
  done
  # The cache folder comes first: fontconfig writes its cache of these fonts into the first folder it
  # may write to, and the machine's own settings name system folders.
  cat >"$fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <cachedir>$fonts/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$fonts/root/usr/share/fonts</dir>
${includes}</fontconfig>
CONF
}
