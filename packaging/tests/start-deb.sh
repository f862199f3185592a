#!/bin/bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Unpacks the Debian package and starts its program the way a desktop menu does, from the Exec
# lines of the installed desktop entry, on a private X server with a window manager:
# - the plain entry shows the main window normally, with MAINICON as its window icon and the
#   window class the entry names; the error box for an unreadable guess carries the icon too;
# - the action "Maximized" opens the window maximised, the action "Minimized" minimised.
# Every process the test starts is stopped when it ends, however it ends.
# Usage: start-deb.sh DEB APP_ID XVFB_SESSION_SCRIPT
set -euo pipefail
deb=$1 id=$2
# shellcheck source-path=SCRIPTDIR source=../../scripts/xvfb-session.sh
source "$3"
title='^Quobbel \(V1\.0\)$'
wait_seconds=30

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

# Repeats a command until it succeeds, for at most wait_seconds.
await() {
    local deadline=$((SECONDS + wait_seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pid=""
finish() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    xvfb_session_stop
    rm -rf "$work"
}

dpkg-deb -x "$deb" "$work/root"
desktop=$work/root/usr/share/applications/$id.desktop
icon=$work/root/usr/share/icons/hicolor/32x32/apps/$id.png

# Nothing of the user's settings leaks in, and nothing is written outside the work folder.
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
unset QUOBBEL_SHOW_COMMAND
# The session sets its own traps; this one ends the program first and then the session.
xvfb_session_start || fail "no X session"
trap finish EXIT

# The Exec value of one group of the desktop entry.
exec_line() {
    awk -v group="[$1]" '/^\[/ { inside = ($0 == group) }
        inside && /^Exec=/ { sub(/^Exec=/, ""); print; exit }' "$desktop"
}

# Starts what the group's Exec line says, as a launcher does, from a PATH of nothing but the
# system's folders: a launcher's PATH need not hold /usr/games (root's lacks it), so the line names
# the program by its full path, which is here inside the unpacked package; sets `pid`.
launch() {
    local line
    line=$(exec_line "$1")
    [ -n "$line" ] || fail "the desktop entry has no Exec in [$1]"
    # Without quotes, escapes or field codes, splitting at blanks is what the launcher does.
    [[ $line != *[\"\'\\%]* ]] || fail "Exec in [$1] needs a launcher's parsing: $line"
    local -a command
    read -ra command <<<"$line"
    local program=${command[-1]}
    [[ $program == /* && -x $work/root$program && ! -d $work/root$program ]] ||
        fail "Exec in [$1] does not name the packaged program by its full path: $line"
    command[-1]=$work/root$program
    PATH=/usr/bin:/bin "${command[@]}" >>"$work/program.log" 2>&1 &
    pid=$!
}

stop_program() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}

# The main window of the program started last; `visible` waits until it is mapped.
main_window() {
    local -a only=()
    [ "${1-}" != visible ] || only=(--onlyvisible)
    timeout "$wait_seconds" xdotool search --sync --all --pid "$pid" "${only[@]}" --name "$title" |
        head -n 1
}

# A picture as _NET_WM_ICON lists it: width, height, then one ARGB number per pixel, row by row.
# Fully transparent pixels count as 0 whatever colour they carry.
icon_from_file() {
    identify -format '%w\n%h\n' "$1"
    convert "$1" -depth 8 rgba:- | od -An -v -tu1 |
        awk '{ for (i = 1; i <= NF; i++) byte[n++] = $i }
             END { for (i = 0; i < n; i += 4)
                       printf "%.0f\n", byte[i + 3] == 0 ? 0 : \
                           byte[i + 3] * 16777216 + byte[i] * 65536 + byte[i + 1] * 256 + byte[i + 2] }'
}

# The first picture of a window's _NET_WM_ICON, in the same form.
icon_of_window() {
    xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr -d ' ' | tr ',' '\n' |
        awk 'NR == 1 { w = $1 } NR == 2 { h = $1 }
             NR <= 2 { print; next }
             NR <= 2 + w * h { print ($1 < 16777216 ? 0 : $1) }'
}

check_icon() {
    diff -q <(icon_from_file "$icon") <(icon_of_window "$1") >/dev/null ||
        fail "$2 does not show MAINICON: $(xprop -id "$1" -notype 32c _NET_WM_ICON | cut -c 1-120)"
}

state_of() {
    xprop -id "$1" _NET_WM_STATE WM_STATE
}

is_maximized() {
    local state
    state=$(state_of "$1")
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

is_iconic() {
    [[ $(state_of "$1") == *"window state: Iconic"* ]]
}

# Another mapped window of the program than its main window, once there is one.
other_window() {
    xdotool search --all --pid "$pid" --onlyvisible --name '.' 2>/dev/null | grep -vx "$1" | head -n 1
}

# The plain menu entry.
launch "Desktop Entry"
window=$(main_window visible) || fail "no window \"Quobbel (V1.0)\" within ${wait_seconds} s"
check_icon "$window" "the main window"
class=$(xprop -id "$window" -notype WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')
wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ "$class" = "$wmclass" ] || fail "window class '$class', the desktop entry says '$wmclass'"
if is_maximized "$window" || is_iconic "$window"; then
    fail "the plain entry did not show the window normally: $(state_of "$window")"
fi

# A guess that is no number brings up the error box.
xdotool windowactivate --sync "$window"
xdotool type --delay 20 abc
xdotool key Return
await other_window "$window" >/dev/null || fail "no error box after the guess abc"
check_icon "$(other_window "$window")" "the error box"
stop_program

launch "Desktop Action Maximized"
window=$(main_window visible) || fail "no window after \"Maximized\""
await is_maximized "$window" || fail "\"Maximized\" did not maximise: $(state_of "$window")"
stop_program

launch "Desktop Action Minimized"
window=$(main_window) || fail "no window after \"Minimized\""
await is_iconic "$window" || fail "\"Minimized\" did not minimise: $(state_of "$window")"
stop_program

echo "the packed program starts from every entry of its desktop file"
