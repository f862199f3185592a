#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Xvfb as the project starts it everywhere (scripts/xvfb-session.sh, the desktop tests, the
# start-up tests): on a free display number, 96 dpi, no TCP, no reset when the last client goes.
#
#     scripts/xvfb-server.sh [--screen WIDTHxHEIGHTxDEPTH] --displayfd FD
#
# Writes the display's number and a newline to file descriptor FD once the server accepts
# clients, and then runs as long as the server does; TERM, INT and HUP end both. The screen
# defaults to 1280x1024x24.
#
# QUOBBEL_DISPLAYS (FIRST-LAST, e.g. 400-449) keeps the server to that range of display numbers:
# it takes the first one that is free, and the next if another server took that one meanwhile.
# QUOBBEL_XVFB_DISPLAY (":57" or "57") names the one number to take. Neither set, Xvfb picks the
# first free number itself.
set -euo pipefail

say() { echo "xvfb-server: $*" >&2; }

# shellcheck source-path=SCRIPTDIR source=usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"
usage_answer_help "$0" "$@"

screen=1280x1024x24
report_fd=
number=
while (($# > 0)); do
    case $1 in
    --screen) screen=${2:?--screen needs WIDTHxHEIGHTxDEPTH}; shift 2 ;;
    --displayfd) report_fd=${2:?--displayfd needs a file descriptor}; shift 2 ;;
    *) usage_refuse "$0" "unknown argument '$1'" ;;
    esac
done
if ! [[ $report_fd =~ ^[0-9]+$ ]]; then
    usage_refuse "$0" "--displayfd FD is needed"
fi

# The display numbers to try, in order; none: Xvfb's own choice.
candidates=()
if [[ -n ${QUOBBEL_DISPLAYS:-} ]]; then
    if ! [[ $QUOBBEL_DISPLAYS =~ ^([0-9]{1,5})-([0-9]{1,5})$ ]]; then
        say "QUOBBEL_DISPLAYS='$QUOBBEL_DISPLAYS' is no range of display numbers (e.g. 400-449)"
        exit 2
    fi
    first=$((10#${BASH_REMATCH[1]})) last=$((10#${BASH_REMATCH[2]}))
    if ((first > last)); then
        say "QUOBBEL_DISPLAYS='$QUOBBEL_DISPLAYS' starts above its end (e.g. 400-449)"
        exit 2
    fi
fi
if [[ -n ${QUOBBEL_XVFB_DISPLAY:-} ]]; then
    if ! [[ ${QUOBBEL_XVFB_DISPLAY#:} =~ ^[0-9]{1,5}$ ]]; then
        say "QUOBBEL_XVFB_DISPLAY='$QUOBBEL_XVFB_DISPLAY' is no display number (e.g. :57)"
        exit 2
    fi
    asked=$((10#${QUOBBEL_XVFB_DISPLAY#:}))
    if [[ -n ${first:-} ]] && ((asked < first || asked > last)); then
        say "QUOBBEL_XVFB_DISPLAY=:$asked lies outside QUOBBEL_DISPLAYS=$QUOBBEL_DISPLAYS"
        exit 2
    fi
    candidates=("$asked")
elif [[ -n ${first:-} ]]; then
    for ((n = first; n <= last; n++)); do
        candidates+=("$n")
    done
fi

# A display is held while its lock file, its socket file or its abstract socket is there; an X
# server removes the files when it ends, a server killed outright leaves them.
held() {
    [[ -e /tmp/.X$1-lock || -e /tmp/.X11-unix/X$1 ]] ||
        grep -q " @/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}

folder=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-server.XXXXXX")
server=
trap 'rm -rf "$folder"' EXIT
# Ends the server, waits until it has gone (and given its display back), and exits with $1.
# shellcheck disable=SC2317 # called by the traps
stop() {
    if [[ -n $server ]]; then
        kill -TERM "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    exit "$1"
}
trap 'stop 143' TERM
trap 'stop 130' INT
trap 'stop 129' HUP

# Starts Xvfb (on display $1 if given); its number in $number once it accepts clients, else
# number is empty and the server has ended. Xvfb takes a display by its lock file, atomically, and
# fails if another server holds it.
start() {
    mkfifo "$folder/display"
    Xvfb ${1:+":$1"} -displayfd 3 -screen 0 "$screen" -dpi 96 -nolisten tcp -noreset \
        {report_fd}>&- 3>"$folder/display" </dev/null &
    server=$!
    number=
    read -r number <"$folder/display" || true
    rm -f "$folder/display"
    if ! [[ $number =~ ^[0-9]+$ ]]; then
        wait "$server" 2>/dev/null || true
        server=
        number=
    fi
}

if ((${#candidates[@]} == 0)); then
    start ""
    [[ -n $number ]] || { say "Xvfb did not start"; exit 1; }
else
    for candidate in "${candidates[@]}"; do
        if held "$candidate"; then
            [[ -n ${asked:-} ]] && { say "display :$candidate is taken"; exit 1; }
            continue
        fi
        start "$candidate"
        [[ -n $number ]] && break
        # Taken by another server between the look and the start: on to the next one.
        if ! held "$candidate"; then
            say "Xvfb did not start on :$candidate"
            exit 1
        fi
        [[ -n ${asked:-} ]] && { say "display :$candidate is taken"; exit 1; }
    done
    [[ -n $number ]] || { say "no free display in QUOBBEL_DISPLAYS=$QUOBBEL_DISPLAYS"; exit 1; }
fi

echo "$number" >&"$report_fd"
exec {report_fd}>&-
# Until the server ends; a signal's trap ends it and this script.
status=0
wait "$server" || status=$?
exit "$status"
