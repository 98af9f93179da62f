# shellcheck shell=bash
# Sourced by scripts/desktop_fonts.sh and scripts/font_sets.sh: write_fonts_conf <folder> writes
# <folder>/fonts.conf, a fontconfig file that adds the fonts unpacked into <folder>/root, with their
# packages' own settings, to the machine's fonts, and keeps their cache in <folder>/cache.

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
