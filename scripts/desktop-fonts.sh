#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A desktop's fonts, for tests that must hold on a player's machine and not only on the test
# machine: Debian's fonts-noto-core (the sans-serif of KDE and most distributions, once installed)
# and fonts-cantarell (GNOME's interface font), unpacked once into a cache outside the clone and
# made visible through a fontconfig file of their own. The system's fonts and its configuration
# stay as they are, so nothing else on the machine changes.
#
#     scripts/desktop-fonts.sh [noto|cantarell] [--emoji]
#         prints the path of a fontconfig file: the system's configuration plus these fonts, with
#         Noto Sans (the default) or Cantarell as the preferred sans-serif. Use it as
#         FONTCONFIG_FILE=$(scripts/desktop-fonts.sh) COMMAND...
#         With --emoji also Debian's fonts-noto-color-emoji (Noto Color Emoji, colour bitmaps
#         without outlines, as desktops install it), in a folder and a file of their own.
#
# The cache is ${QUOBBEL_CACHE_DIR:-${XDG_CACHE_HOME:-~/.cache}/quobbel}/desktop-fonts/.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"
usage_answer_help "$0" "$@"

preferred=noto
emoji=0
for argument in "$@"; do
    case $argument in
    noto | cantarell) preferred=$argument ;;
    --emoji) emoji=1 ;;
    *) usage_refuse "$0" "unknown argument '$argument'" ;;
    esac
done
case $preferred in
noto) family="Noto Sans" ;;
cantarell) family="Cantarell" ;;
esac

packages=(fonts-noto-core fonts-cantarell)
cache=${QUOBBEL_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quobbel}/desktop-fonts
fonts=$cache/fonts

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9

if [[ ! -f $cache/.complete ]]; then
    rm -rf "$fonts" "$cache/debs"
    mkdir -p "$fonts" "$cache/debs"
    echo "desktop-fonts: fetching ${packages[*]}" >&2
    # apt-get download writes into the current folder; as root its sandbox user could not.
    (cd "$cache/debs" && apt-get -qq -o APT::Sandbox::User=root download "${packages[@]}") >&2 || {
        echo "desktop-fonts: could not fetch ${packages[*]} (run apt-get update once)" >&2
        exit 1
    }
    for deb in "$cache"/debs/*.deb; do
        dpkg-deb -x "$deb" "$cache/unpacked"
    done
    mv "$cache/unpacked/usr/share/fonts" "$fonts/share"
    rm -rf "$cache/unpacked" "$cache/debs"
    touch "$cache/.complete"
fi

# The emoji font in a folder of its own, so that the fonts above stay as they are for a caller
# who did not ask for it.
emoji_fonts=$cache/emoji
if ((emoji)) && [[ ! -f $emoji_fonts/.complete ]]; then
    rm -rf "$emoji_fonts"
    mkdir -p "$emoji_fonts/debs"
    echo "desktop-fonts: fetching fonts-noto-color-emoji" >&2
    (cd "$emoji_fonts/debs" && apt-get -qq -o APT::Sandbox::User=root download fonts-noto-color-emoji) >&2 || {
        echo "desktop-fonts: could not fetch fonts-noto-color-emoji (run apt-get update once)" >&2
        exit 1
    }
    dpkg-deb -x "$emoji_fonts"/debs/*.deb "$emoji_fonts/unpacked"
    mv "$emoji_fonts/unpacked/usr/share/fonts" "$emoji_fonts/share"
    rm -rf "$emoji_fonts/unpacked" "$emoji_fonts/debs"
    touch "$emoji_fonts/.complete"
fi

conf=$cache/fonts-$preferred.conf
extra_dir=
if ((emoji)); then
    conf=$cache/fonts-$preferred-emoji.conf
    extra_dir=$'\n'"  <dir>$emoji_fonts/share</dir>"
fi
cat >"$conf.new" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <!-- Over the system's preferences, as a desktop's own font setting is; only for a request
       that names the generic family first, so that Arial still finds Liberation Sans. -->
$(for generic in sans-serif "sans serif" sans; do
    echo "  <match target=\"pattern\">"
    echo "    <test qual=\"first\" name=\"family\"><string>$generic</string></test>"
    echo "    <edit name=\"family\" mode=\"prepend_first\" binding=\"strong\"><string>$family</string></edit>"
    echo "  </match>"
done)
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <dir>$fonts/share</dir>$extra_dir
  <cachedir>$cache/fontconfig-cache</cachedir>
</fontconfig>
EOF
mv "$conf.new" "$conf"
echo "$conf"
