#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-builds the game for 64-bit Windows into build-windows/ (preset "windows": Release, Ninja,
# warnings as errors, with its portable tests), first building Qt for Windows if the cache has
# none.
#
#     scripts/windows/build.sh [ARGUMENTS...]     further arguments go to `cmake --build`
#     scripts/windows/build.sh --target package   also packs the zip and the installer
#
# Needs the packages of the groups build, run and windows (scripts/setup.sh build run windows).
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/../usage.sh"
usage_answer_help "$0" "$@"

cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# The preset "windows" of CMakePresets.json reads the Qt prefix from QUOBBEL_QT_WINDOWS.
QUOBBEL_QT_WINDOWS=$(scripts/windows/build-qt.sh)
export QUOBBEL_QT_WINDOWS
build=build-windows

# True when the build folder is configured, and for this Qt (a changed Qt has a new prefix).
# The preset sets it as a cache variable without a type, so the cache's line is
# QUOBBEL_QT_WINDOWS:UNINITIALIZED=...; whatever the type, the value is what counts.
configured() {
    [[ -f $build/build.ninja && -f $build/CMakeCache.txt ]] &&
        [[ $(sed -n 's/^QUOBBEL_QT_WINDOWS:[A-Z]*=//p' "$build/CMakeCache.txt") == "$QUOBBEL_QT_WINDOWS" ]]
}
if ! configured; then
    rm -rf "$build"
    cmake --preset windows
fi
nice cmake --build --preset windows "$@"
