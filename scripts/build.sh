#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Configures build/ (RelWithDebInfo, Ninja, compiler warnings as errors) through a preset of
# CMakePresets.json and builds it.
#
#     scripts/build.sh [ARGUMENTS...]          everything: the game, its tests and benchmarks
#                                              (preset "dev")
#     scripts/build.sh --game [ARGUMENTS...]   the game alone (preset "game"); a build/ configured
#                                              for everything before is left so, and only the game
#                                              is built
#
# Further arguments go to `cmake --build`, e.g. `scripts/build.sh --target ui_soak_test`.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"
usage_answer_help "$0" "$@"

cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_only=0
if [[ ${1:-} == --game ]]; then
    game_only=1
    shift
fi

cache=build/CMakeCache.txt
if [[ -f $cache ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    echo "build: build/ was configured with another generator than Ninja; remove it (rm -rf build) and run again." >&2
    exit 1
fi

# The configurations are the presets of CMakePresets.json: "game" and "dev" share build/.
if ((game_only)); then
    # A build/ configured before (for everything, say) is left as it is: only the game is built.
    if [[ ! -f build/build.ninja ]]; then
        cmake --preset game
    fi
    cmake --build --preset game "$@"
else
    # Configuring again is quick and turns a build/ that had the game alone into the whole one.
    cmake --preset dev >/dev/null
    cmake --build --preset dev "$@"
fi
