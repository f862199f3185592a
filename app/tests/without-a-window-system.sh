#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the program where it can reach no window system and checks that it says so in one line
# on stderr and ends with exit code 1, not with an abort (and a core file):
#     without-a-window-system.sh PROGRAM
set -uo pipefail

program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -m 700 "$folder/runtime"
failed=0

# case NAME WORDS ENVIRONMENT... -- ARGUMENTS...
case_() {
    local name=$1 words=$2
    shift 2
    local environment=()
    while (($# > 0)) && [[ $1 != -- ]]; do
        environment+=("$1")
        shift
    done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$folder/runtime" \
        "${environment[@]}" "$program" "$@" >"$folder/out" 2>"$folder/err" </dev/null
    local status=$?
    local lines
    lines=$(wc -l <"$folder/err")
    if ((status != 1)) || ((lines != 1)) || ! grep -q "^${program##*/}: .*$words" "$folder/err"; then
        echo "FAIL: $name: exit status $status, $lines lines on stderr:" >&2
        sed 's/^/    /' "$folder/err" >&2
        failed=1
    else
        echo "ok: $name: $(cat "$folder/err")"
    fi
}

case_ "no display at all" "neither DISPLAY nor WAYLAND_DISPLAY" --
case_ "-display names an X server that is not there" 'cannot connect to the X display ":nonexistent"' \
    -- -display :nonexistent
case_ "DISPLAY names an X server that is not there" 'cannot connect to the X display ":99999"' \
    DISPLAY=:99999 --
case_ "WAYLAND_DISPLAY alone, and no compositor there" 'DISPLAY is not set' \
    WAYLAND_DISPLAY=quobbel-no-compositor --
exit "$failed"
