#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Fuzzes reading and judging a guess for a bounded time: scripts/fuzz.sh [seconds] (default 60).
# Builds tests/fuzz with clang (clang++-14, or $QUOBBEL_FUZZ_CXX) into build-fuzz (or
# $QUOBBEL_FUZZ_BUILD), starts from the committed seed corpus and keeps what it learns in the
# build folder, so a later run goes on from there.
# Exits non-zero on a finding; the input that caused it is left as build-fuzz/crash-* and can be
# replayed with build-fuzz/text_zu_zahl_fuzz <file>.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"
usage_answer_help "$0" "$@"
if (($# > 1)) || ! [[ ${1:-60} =~ ^[0-9]+$ ]]; then
    usage_refuse "$0" "unknown argument '$1'"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
build=${QUOBBEL_FUZZ_BUILD:-$root/build-fuzz}

# The preset "fuzz" of CMakePresets.json, into another folder or with another clang if asked.
# A folder configured before the preset existed (from tests/fuzz alone) loses its configuration,
# not the corpus it has learnt.
if [[ -f $build/CMakeCache.txt ]] &&
    ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
options=(-B "$build")
if [[ -n ${QUOBBEL_FUZZ_CXX:-} ]]; then
    options+=(-DCMAKE_CXX_COMPILER="$QUOBBEL_FUZZ_CXX")
fi
(cd "$root" && cmake --preset fuzz "${options[@]}" >/dev/null)
cmake --build "$build"

mkdir -p "$build/corpus"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$build/text_zu_zahl_fuzz" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
    -artifact_prefix="$build/" "$build/corpus" "$root/tests/fuzz/corpus"
