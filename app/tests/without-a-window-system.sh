#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Starts the program where it can reach no window system, or only an X display it cannot draw on,
# and checks that it says so in one line on stderr and ends with exit code 1, not with an abort
# (and a core file) or a crash:
#     without-a-window-system.sh PROGRAM
set -uo pipefail

program=$1
scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../scripts" && pwd)
folder=$(mktemp -d)
x_servers=()
trap 'kill "${x_servers[@]}" 2>/dev/null; rm -rf "$folder"' EXIT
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

# An X server of its own (Xvfb) with that many bits per pixel; its display in $display.
start_x_server() {
    local depth=$1
    local fifo="$folder/display-$depth"
    mkfifo "$fifo"
    bash "$scripts/xvfb-server.sh" --screen "1280x1024x$depth" --displayfd 3 3>"$fifo" \
        >"$folder/xvfb-$depth.log" 2>&1 </dev/null &
    x_servers+=($!)
    local number=
    read -r number <"$fifo" || true
    if [[ -z $number ]]; then
        echo "FAIL: Xvfb at $depth bits per pixel did not start:" >&2
        sed 's/^/    /' "$folder/xvfb-$depth.log" >&2
        exit 1
    fi
    display=:$number
}

start_x_server 8
case_ "an X display of 8-bit colour (some VNC servers)" "\"$display\" has 8-bit colour" \
    DISPLAY="$display" --

# The fewest bits Qt draws with: there the program shows its window and goes on.
start_x_server 15
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$folder/runtime" DISPLAY="$display" \
    "$program" >"$folder/out" 2>"$folder/err" </dev/null &
game=$!
# Until its window shows or it has ended.
until DISPLAY="$display" xdotool search --onlyvisible --pid "$game" >/dev/null ||
    ! kill -0 "$game" 2>/dev/null; do
    sleep 0.05
done
if kill -0 "$game" 2>/dev/null && ! grep -q colour "$folder/err"; then
    echo "ok: an X display of 15-bit colour: the window shows"
else
    echo "FAIL: an X display of 15-bit colour: no window; stderr:" >&2
    sed 's/^/    /' "$folder/err" >&2
    failed=1
fi
kill "$game" 2>/dev/null
wait "$game" 2>/dev/null
exit "$failed"
