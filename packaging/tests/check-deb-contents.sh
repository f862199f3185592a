#!/bin/bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks the Debian package as apt and dpkg see it: its control fields, the dependencies found by
# dpkg-shlibdeps, the exact list of files it installs, a stripped program, and icons that show
# MAINICON itself at 32 x 32 and scaled up pixel for pixel at the larger sizes.
# Usage: check-deb-contents.sh DEB APP_ID MAINICON
set -euo pipefail
deb=$1 id=$2 mainicon=$3

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

field() {
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = quobbel ] || fail "package name: $(field Package)"
[ "$(field Section)" = games ] || fail "section: $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture: $(field Architecture)"
depends=$(field Depends) recommends=$(field Recommends)
listed() {
    grep -Eq "(^|, )$1( |,|$)" <<<"$2"
}
for package in fonts-liberation fonts-dejavu-core libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    listed "$package" "$depends" || fail "Depends lacks $package: $depends"
done
for package in qt6-wayland qt6-translations-l10n; do
    listed "$package" "$recommends" || fail "Recommends lacks $package: $recommends"
    ! listed "$package" "$depends" || fail "Depends has $package, which is only recommended: $depends"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/files"

expected="usr/games/pQuobbel1
usr/share/applications/$id.desktop
usr/share/doc/quobbel/changelog.gz
usr/share/doc/quobbel/copyright
usr/share/icons/hicolor/128x128/apps/$id.png
usr/share/icons/hicolor/32x32/apps/$id.png
usr/share/icons/hicolor/64x64/apps/$id.png
usr/share/man/man6/pQuobbel1.6.gz
usr/share/metainfo/$id.metainfo.xml"
actual=$(cd "$root/files" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
diff <(LC_ALL=C sort <<<"$expected") <(printf '%s\n' "$actual") >&2 ||
    fail "the package's files differ from the expected list (< expected, > packed)"

program=$root/files/usr/games/pQuobbel1
[ -x "$program" ] || fail "$program is not executable"
description=$(file -b "$program")
[[ $description == *", stripped"* ]] || fail "the program is not stripped: $description"

icons=$root/files/usr/share/icons/hicolor
cmp "$mainicon" "$icons/32x32/apps/$id.png" || fail "the 32 x 32 icon is not MAINICON"
for size in 64 128; do
    convert "$mainicon" -sample "${size}x${size}" "$root/expected.png"
    differing=$(compare -metric AE "$root/expected.png" "$icons/${size}x${size}/apps/$id.png" \
        null: 2>&1) || fail "the ${size} x ${size} icon is not MAINICON scaled up ($differing pixels differ)"
done
echo "$deb installs the expected files"
