#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a Windows program of the build under Wine: CTest's emulator for the Windows build.
#
#     scripts/windows/wine-run.sh [--dll-dir DIR]... PROGRAM.exe [ARGUMENTS...]
#     scripts/windows/wine-run.sh --stop       ends the prefix's server and all its programs
#
# Every --dll-dir (the Windows Qt's bin folder, the MinGW runtime's) goes on the program's PATH.
# Wine keeps the QT_* variables of the Unix side to itself, so each is handed over as WINEQT_*,
# which the Windows side sees as QT_*. QtTest and qDebug write to standard error, not to the
# debugger, and Qt's offscreen platform finds Liberation Sans. Exits with the program's status.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/../usage.sh"

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=wine-env.sh
source "$here/wine-env.sh"

# A Unix path as Wine's drive Z: sees it.
windows_path() {
    local path=$1
    echo "Z:${path//\//\\}"
}

# Only its own options: the program's arguments are the program's.
usage_answer_help "$0" "${1:-}"
if [[ ${1:-} == --stop ]]; then
    wine_setup_variables
    wine_stop
    exit 0
fi

path=()
while [[ ${1:-} == --dll-dir ]]; do
    path+=("$(windows_path "$2")")
    shift 2
done
if (($# == 0)) || [[ $1 == -* ]]; then
    # shellcheck disable=SC2016 # expanded: the quotes are inside double quotes
    usage_refuse "$0" "${1:+unknown argument '$1'}"
fi

for name in $(compgen -e); do
    if [[ $name == QT_* ]]; then
        export "WINE$name=${!name}"
    fi
done
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEQT_QPA_FONTDIR=${WINEQT_QPA_FONTDIR:-$(windows_path "$(wine_offscreen_fonts)")}
if ((${#path[@]} > 0)); then
    WINEPATH=$(IFS=';' && echo "${path[*]}")${WINEPATH:+;$WINEPATH}
    export WINEPATH
fi

wine_setup
exec "$wine64" "$@"
