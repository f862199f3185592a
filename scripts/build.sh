#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Configures build/ (RelWithDebInfo, Ninja, compiler warnings as errors) and builds it.
#
#     scripts/build.sh [ARGUMENTS...]          everything: the game, its tests and benchmarks
#     scripts/build.sh --game [ARGUMENTS...]   the game alone; a build/ configured for everything
#                                              before is left so, and only the game is built
#
# Further arguments go to `cmake --build`, e.g. `scripts/build.sh --target ui_soak_test`.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

game_only=0
if [[ ${1:-} == --game ]]; then
    game_only=1
    shift
fi

cache=build/CMakeCache.txt
common=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOBBEL_WARNINGS_AS_ERRORS=ON)
if ((game_only)); then
    # Neither tests nor benchmarks: their tools need not be installed.
    wanted=("${common[@]}" -DBUILD_TESTING=OFF -DQUOBBEL_BUILD_BENCHMARKS=OFF)
else
    wanted=("${common[@]}" -DBUILD_TESTING=ON -DQUOBBEL_BUILD_BENCHMARKS=ON)
fi

# True when build/ has every setting of $@ (given as -DNAME=VALUE).
configured_with() {
    [[ -f build/build.ninja && -f $cache ]] || return 1
    local setting name value
    for setting in "$@"; do
        setting=${setting#-D}
        name=${setting%%=*}
        value=${setting#*=}
        grep -qE "^${name}:[A-Z]+=${value}\$" "$cache" || return 1
    done
}

if [[ -f $cache ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    echo "build: build/ was configured with another generator than Ninja; remove it (rm -rf build) and run again." >&2
    exit 1
fi

if ((game_only)); then
    if ! configured_with "${common[@]}"; then
        cmake -S . -B build -G Ninja "${wanted[@]}"
    fi
    cmake --build build --target pQuobbel1 "$@"
else
    if ! configured_with "${wanted[@]}"; then
        cmake -S . -B build -G Ninja "${wanted[@]}"
    fi
    cmake --build build "$@"
fi
