#!/bin/bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the project into a temporary root and checks its desktop integration there as a desktop
# and a software centre see it: the desktop entry and the AppStream metadata pass the
# freedesktop.org validators, the metadata's launchable is the installed desktop entry, and the
# entry's icon is in the hicolor theme at every size, each picture as large as its folder says.
# Usage: validate-desktop-files.sh CMAKE BUILD_DIR APP_ID
set -euo pipefail
cmake=$1 build=$2 id=$3

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root/usr" >/dev/null
share=$root/usr/share
desktop=$share/applications/$id.desktop

# desktop-file-validate exits 0 on warnings and hints too; they count as failures here.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net --strict "$share/metainfo/$id.metainfo.xml"
# The tree check finds a launchable that names no installed desktop entry.
appstreamcli validate-tree --no-net --strict "$root"

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || fail "the desktop entry names the icon '$icon', not '$id'"
for size in 32 64 128; do
    file=$share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$file" ] || fail "no ${size}x${size} icon: $file"
    actual=$(identify -format '%wx%h' "$file")
    [ "$actual" = "${size}x${size}" ] || fail "$file is $actual"
done
echo "desktop entry, metadata and icons of $id are valid"
