#!/bin/bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the project into a temporary root and checks its desktop integration there as a desktop
# and a software centre see it: the desktop entry and the AppStream metadata pass the
# freedesktop.org validators, the metadata's launchable is the installed desktop entry, the
# entry's icon is in the hicolor theme at every size, each picture as large as its folder says, and
# every Exec line of the entry starts the installed program from a PATH without its folder.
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
# A launcher runs an Exec line with its own PATH, which need not hold the program's folder (root's
# lacks /usr/games, for one): with nothing but the system's folders on it, each line starts the
# program installed here. Without a display the program says so and ends with 1; a command that is
# not found says something else.
no_display='pQuobbel1: there is no display to show the window on'
launch_alone() {
    env -i PATH=/usr/bin:/bin "$@" 2>&1
}
# The entry itself through GLib's launcher (gio), which parses the Exec line as menus do.
output=$(launch_alone gio launch "$desktop") || true
[[ $output == *"$no_display"* ]] || fail "gio launch of the entry did not start the program: $output"
# Each Exec line split at its blanks, with the program it names, for the actions too.
lines=$(sed -n 's/^Exec=//p' "$desktop")
[ -n "$lines" ] || fail "the entry has no Exec line"
while IFS= read -r line; do
    [[ $line != *[\"\'\\%]* ]] || fail "this test cannot split the Exec line: $line"
    read -ra command <<<"$line"
    program=${command[-1]}
    [[ $program == "$root"/* ]] || fail "the Exec line does not name the installed program: $line"
    status=0
    output=$(launch_alone "${command[@]}") || status=$?
    [[ $status == 1 && $output == "$no_display"* ]] ||
        fail "Exec=$line did not start the program (exit $status): $output"
done <<<"$lines"
echo "desktop entry, metadata and icons of $id are valid"
