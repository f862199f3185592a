#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# An X session without a screen: Xvfb on a free display number, with openbox as window manager.
#
# Run a command in it; the session ends when the command does, with the command's exit status:
#     scripts/xvfb-session.sh COMMAND [ARGUMENTS...]
#
# Or source it and start the session in the current shell; DISPLAY is exported, and the session
# ends when that shell exits (this sets the shell's EXIT, INT, TERM and HUP traps):
#     source scripts/xvfb-session.sh
#     xvfb_session_start
#     ...                       # X clients here run on "$DISPLAY"
#     xvfb_session_stop         # optional, exiting does it as well; puts DISPLAY back
#
# More functions for a shell that sourced it:
#     xvfb_session_own PID...              the session ends these processes before its servers
#     xvfb_session_await_end PID SECONDS   waits until process PID (a child of this shell) has
#                                          ended; fails if it is still running after SECONDS.
#                                          `wait PID` then gives its exit status.
#
# Xvfb is started by scripts/xvfb-server.sh. XVFB_SCREEN sets the screen's size and depth (default
# 1280x1024x24). QUOBBEL_DISPLAYS (e.g. 400-449) keeps the display number to that range.
# QUOBBEL_XVFB_DISPLAY (":57" or "57") names the display number to take instead of a free one,
# e.g. to reach the session from another shell; the session fails if that display is taken. The
# session's own commands do not see it, so a session started inside picks its own. The servers' logs are
# kept in a temporary folder that the session removes again; with XVFB_SESSION_KEEP_LOGS=1 it is
# left.

_XVFB_SESSION_SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

_xvfb_session_fail() {
    echo "xvfb-session: $*" >&2
    local log
    for log in "${_XVFB_SESSION_DIR:-/nonexistent}"/*.log; do
        if [[ -s $log ]]; then
            echo "--- ${log##*/}" >&2
            tail -n 20 "$log" >&2
        fi
    done
    xvfb_session_stop
    return 1
}

# True once process $1 has ended (a zombie that was not reaped yet counts as ended).
_xvfb_session_ended() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [[ ${stat:0:1} == Z || ${stat:0:1} == X ]]
}

xvfb_session_await_end() {
    local pid=$1 tenths=$(($2 * 10)) tries
    for ((tries = 0; tries < tenths; tries++)); do
        _xvfb_session_ended "$pid" && return 0
        sleep 0.1
    done
    _xvfb_session_ended "$pid"
}

xvfb_session_own() {
    _XVFB_SESSION_OWNED_PIDS+=("$@")
}

# Ends process $1: TERM, then KILL if it is still there after 5 seconds; reaps it.
_xvfb_session_end_process() {
    local pid=$1
    kill -TERM "$pid" 2>/dev/null || true
    if ! xvfb_session_await_end "$pid" 5; then
        kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
}

xvfb_session_start() {
    if [[ -n ${_XVFB_SESSION_XVFB_PID:-} ]]; then
        echo "xvfb-session: a session is running already on $DISPLAY" >&2
        return 1
    fi
    local tool
    for tool in Xvfb openbox xprop; do
        if ! command -v "$tool" >/dev/null; then
            echo "xvfb-session: $tool is missing; scripts/setup.sh installs it" >&2
            return 1
        fi
    done

    # What the calling shell had, for xvfb_session_stop to put back.
    _XVFB_SESSION_OUTER_ENV=()
    _XVFB_SESSION_OUTER_ENV_SAVED=1
    local name
    for name in DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR QUOBBEL_XVFB_DISPLAY; do
        if [[ -n ${!name+set} ]]; then
            _XVFB_SESSION_OUTER_ENV+=("$name=${!name}")
        fi
    done

    _XVFB_SESSION_OWNED_PIDS=()
    _XVFB_SESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-session.XXXXXX")
    trap xvfb_session_stop EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM

    # The server reports its display number once it accepts clients. The file is there before the
    # server starts, so that it can be read before the number is in it.
    : >"$_XVFB_SESSION_DIR/display"
    bash "$_XVFB_SESSION_SCRIPTS/xvfb-server.sh" --screen "${XVFB_SCREEN:-1280x1024x24}" \
        --displayfd 3 3>>"$_XVFB_SESSION_DIR/display" \
        </dev/null >"$_XVFB_SESSION_DIR/xvfb.log" 2>&1 &
    _XVFB_SESSION_XVFB_PID=$!

    local tries number=""
    for ((tries = 0; tries < 200; tries++)); do
        number=$(cat "$_XVFB_SESSION_DIR/display")
        [[ $number =~ ^[0-9]+$ ]] && break
        _xvfb_session_ended "$_XVFB_SESSION_XVFB_PID" && break
        sleep 0.1
    done
    if ! [[ $number =~ ^[0-9]+$ ]]; then
        _xvfb_session_fail "Xvfb did not start"
        return 1
    fi
    export DISPLAY=":$number"
    unset QUOBBEL_XVFB_DISPLAY
    # Clients started in the session talk X to it, whatever the calling desktop uses.
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    # Qt wants a private runtime folder; a bare root shell or CI has none.
    if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
        mkdir -m 700 "$_XVFB_SESSION_DIR/runtime"
        export XDG_RUNTIME_DIR="$_XVFB_SESSION_DIR/runtime"
    fi

    # openbox announces itself on the root window (WM_S0, _NET_SUPPORTING_WM_CHECK) before it has
    # read its configuration and theme and begun to handle events; a request sent to it in between
    # may never be answered (a _NET_REQUEST_FRAME_EXTENTS was seen to go unanswered for good). It
    # runs its --startup command once it has started up, just before it handles events: the
    # session is ready when that command has left its mark. The path goes through the environment,
    # so that openbox's parsing of the command line never sees it.
    # shellcheck disable=SC2016 # expanded by the sh that openbox starts
    _XVFB_SESSION_OPENBOX_READY=$_XVFB_SESSION_DIR/openbox-ready \
        openbox --sm-disable --startup 'sh -c ": >\"$_XVFB_SESSION_OPENBOX_READY\""' \
        </dev/null >"$_XVFB_SESSION_DIR/openbox.log" 2>&1 &
    _XVFB_SESSION_OPENBOX_PID=$!

    for ((tries = 0; tries < 200; tries++)); do
        if [[ -e $_XVFB_SESSION_DIR/openbox-ready ]] &&
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            return 0
        fi
        if _xvfb_session_ended "$_XVFB_SESSION_OPENBOX_PID"; then
            break
        fi
        sleep 0.1
    done
    _xvfb_session_fail "openbox did not start on $DISPLAY"
    return 1
}

xvfb_session_stop() {
    local pid
    for pid in ${_XVFB_SESSION_OWNED_PIDS[@]+"${_XVFB_SESSION_OWNED_PIDS[@]}"}; do
        _xvfb_session_end_process "$pid"
    done
    if [[ -n ${_XVFB_SESSION_OPENBOX_PID:-} ]]; then
        _xvfb_session_end_process "$_XVFB_SESSION_OPENBOX_PID"
    fi
    if [[ -n ${_XVFB_SESSION_XVFB_PID:-} ]]; then
        _xvfb_session_end_process "$_XVFB_SESSION_XVFB_PID"
    fi
    if [[ -n ${_XVFB_SESSION_DIR:-} ]]; then
        if [[ ${XVFB_SESSION_KEEP_LOGS:-0} == 1 ]]; then
            echo "xvfb-session: logs kept in $_XVFB_SESSION_DIR" >&2
        else
            rm -rf "$_XVFB_SESSION_DIR"
        fi
    fi
    if [[ -n ${_XVFB_SESSION_OUTER_ENV_SAVED:-} ]]; then
        unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR QUOBBEL_XVFB_DISPLAY
        local entry
        for entry in "${_XVFB_SESSION_OUTER_ENV[@]}"; do
            # shellcheck disable=SC2163 # entry is NAME=VALUE
            export "$entry"
        done
    fi
    unset _XVFB_SESSION_OWNED_PIDS _XVFB_SESSION_OPENBOX_PID _XVFB_SESSION_XVFB_PID
    unset _XVFB_SESSION_DIR _XVFB_SESSION_OUTER_ENV _XVFB_SESSION_OUTER_ENV_SAVED
}

_xvfb_session_main() {
    # shellcheck source-path=SCRIPTDIR source=usage.sh
    source "$_XVFB_SESSION_SCRIPTS/usage.sh"
    # Only its own first argument: the command's arguments are the command's.
    usage_answer_help "$0" "${1:-}"
    if (($# == 0)) || [[ $1 == -* ]]; then
        # shellcheck disable=SC2016 # expanded: the quotes are inside double quotes
        usage_refuse "$0" "${1:+unknown argument '$1'}"
    fi
    xvfb_session_start
    echo "xvfb-session: Xvfb and openbox on $DISPLAY" >&2
    # In the background, so that a signal to this script ends the session at once; the explicit
    # redirection keeps the command's standard input (a background job would get /dev/null).
    "$@" <&0 &
    local pid=$! status=0
    xvfb_session_own "$pid"
    wait "$pid" || status=$?
    # Reaped: its number may go to another process now.
    _XVFB_SESSION_OWNED_PIDS=()
    return "$status"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
    set -euo pipefail
    _xvfb_session_main "$@"
fi
