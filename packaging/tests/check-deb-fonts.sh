#!/bin/bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the dialog font test with nothing but the fonts that the Debian package brings onto a new
# system: apt works out what installing the package pulls into a system that has nothing yet (an
# empty dpkg status, Recommends left out, as `--no-install-recommends` does), and fontconfig sees
# the font files and the configuration of just those packages, through a configuration file of
# its own; the system's fonts and its fontconfig stay as they are. The packages' files are read
# from this machine's dpkg, or, for a package not installed here in that version, from its .deb.
# Usage: check-deb-fonts.sh DEB DIALOG_FONTS_TEST
set -euo pipefail
deb=$(realpath "$1") test_program=$2

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What `apt-get install ./quobbel.deb` installs on a system without any package: its "Inst" lines,
# each a name and a version. A simulation takes no lock, and apt keeps its caches in memory, so
# that the system's stay those of its own status.
: >"$work/status"
apt-get --simulate --quiet -o Dir::State::status="$work/status" -o Dir::Cache::pkgcache= \
    -o Dir::Cache::srcpkgcache= -o APT::Install-Recommends=false install "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt could not install the package on an empty system: $(cat "$work/apt.log")"
package=$(dpkg-deb --field "$deb" Package)
awk -v self="$package" '$1 == "Inst" && $2 != self { sub(/^\(/, "", $3); print $2, $3 }' \
    "$work/apt.log" >"$work/pulled"
[[ -s $work/pulled ]] || fail "apt would install nothing with the package: $(cat "$work/apt.log")"

# Each package's files: from dpkg where it is installed here in that version, else from its
# .deb, fetched once into a cache outside the build and unpacked there.
cache=${QUOBBEL_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quobbel}/deb-fonts
unpacked_files_of() {
    local name=$1 version=$2
    local unpacked=$cache/${name}_$version
    mkdir -p "$cache"
    (
        flock 9
        if [[ ! -f $unpacked/.complete ]]; then
            rm -rf "$unpacked" && mkdir -p "$unpacked/deb"
            # apt-get download writes into the current folder; as root its sandbox user could not.
            (cd "$unpacked/deb" && apt-get -qq -o APT::Sandbox::User=root download "$name=$version") >&2 ||
                fail "could not fetch $name $version (run apt-get update once)"
            dpkg-deb -x "$unpacked"/deb/*.deb "$unpacked/root"
            rm -rf "$unpacked/deb"
            touch "$unpacked/.complete"
        fi
    ) 9>"$cache/.lock"
    find "$unpacked/root"
}
installed=()
while read -r name version; do
    if [[ $(dpkg-query --show --showformat='${db:Status-Status} ${Version}' "$name" 2>/dev/null) == "installed $version" ]]; then
        installed+=("$name")
    else
        unpacked_files_of "$name" "$version"
    fi
done <"$work/pulled" >"$work/files"
dpkg-query --listfiles "${installed[@]}" >>"$work/files"

# Their fonts, in a folder of their own, and their fontconfig configuration (the links in
# /etc/fonts/conf.d that fontconfig-config and font packages ship).
mkdir -p "$work/fonts" "$work/conf.d"
grep -E '/usr/share/fonts/|/etc/fonts/conf\.d/[^/]+\.conf$' "$work/files" | while read -r file; do
    [[ -f $file ]] || continue
    case $file in
    */usr/share/fonts/*)
        relative=${file#*/usr/share/fonts/}
        mkdir -p "$work/fonts/$(dirname "$relative")"
        ln -s "$(realpath "$file")" "$work/fonts/$relative"
        ;;
    *) ln -s "$(realpath "$file")" "$work/conf.d/" ;;
    esac
done
[[ -f /etc/fonts/fonts.conf ]] || fail "no /etc/fonts/fonts.conf (fontconfig-config)"
# The system's fonts.conf with the folders of fonts and caches and the rules folder replaced.
config=$work/fonts.conf
sed -e '/<dir[ >]/d' -e '/<cachedir[ >]/d' \
    -e "s|<include ignore_missing=\"yes\">conf.d</include>|<include>$work/conf.d</include><dir>$work/fonts</dir><cachedir>$work/cache</cachedir>|" \
    /etc/fonts/fonts.conf >"$config"
grep -q "<dir>$work/fonts</dir>" "$config" || fail "/etc/fonts/fonts.conf includes no conf.d"

# Fontconfig sees those files and no other.
export FONTCONFIG_FILE=$config
fc-list --format='%{file}\n' >"$work/seen"
[[ -s $work/seen ]] || fail "the packages pulled in bring no fonts: $(cut -d' ' -f1 "$work/pulled")"
if grep -v "^$work/fonts/" "$work/seen" >&2; then
    fail "fontconfig sees the fonts above besides those of the packages"
fi
echo "fonts of a new system with the package: $(fc-list --format='%{family[0]}\n' | sort -u |
    paste -sd, | sed 's/,/, /g'); sans-serif is $(fc-match --format='%{family[0]}' sans-serif)"

QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 QT_SCALE_FACTOR=1 "$test_program" ||
    fail "the dialogs' text is not in a proportional sans face with the package's fonts alone"
