#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a program with the start-up probe preloaded and a fresh log for its notes:
#     run-under-startup-probe.sh [--no-session-bus] PROBE PROGRAM [ARGUMENTS...]
# --no-session-bus starts it as a session without a bus would: no DBUS_SESSION_BUS_ADDRESS and
# an empty XDG_RUNTIME_DIR.
set -euo pipefail

no_bus=0
if [[ ${1:-} == --no-session-bus ]]; then
    no_bus=1
    shift
fi
probe=$1
shift

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
if ((no_bus)); then
    unset DBUS_SESSION_BUS_ADDRESS
    mkdir -m 700 "$folder/runtime"
    export XDG_RUNTIME_DIR=$folder/runtime
fi
QUOBBEL_STARTUP_PROBE_LOG=$folder/probe.log LD_PRELOAD=$probe "$@"
