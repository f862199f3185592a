#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the headless suite (every test but the desktop, install and benchmark ones) over and over,
# in several copies at once, so that a test that waits for a time rather than for the state it
# needs fails here, not at random in CI:
#
#     scripts/stress.sh [--copies N] [--repeat N] [--build DIR]
#
#   --copies N   copies of the suite running at once, each with as many jobs as there are cores
#                (default 3)
#   --repeat N   each copy runs every test up to N times, until one fails (default 3)
#   --build DIR  the build folder with the tests (default: build)
#
# ./check runs it with the defaults; the long run is `scripts/stress.sh --copies 4 --repeat 20`.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"
usage_answer_help "$0" "$@"

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
copies=3
repeat=3
build=$root/build
while (($# > 0)); do
    case $1 in
    --copies) copies=$2; shift 2 ;;
    --repeat) repeat=$2; shift 2 ;;
    --build) build=$(realpath -m -- "$2"); shift 2 ;;
    *) usage_refuse "$0" "unknown argument '$1'" ;;
    esac
done

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
pids=()
for ((copy = 1; copy <= copies; copy++)); do
    # The test preset "headless" (CMakePresets.json), run in the folder asked for.
    (cd "$root" && ctest --preset headless --test-dir "$build" -j"$(nproc)" \
        --repeat until-fail:"$repeat" -O "$logs/copy-$copy.log") \
        >"$logs/copy-$copy.out" 2>&1 &
    pids+=("$!")
done
status=0
for ((copy = 1; copy <= copies; copy++)); do
    if ! wait "${pids[copy - 1]}"; then
        status=1
        echo "stress: copy $copy of $copies failed:" >&2
        grep -E -A40 '\*\*\*|Failed|Exception' "$logs/copy-$copy.out" | head -n 80 >&2
    fi
done
if ((status == 0)); then
    echo "stress: the headless suite passed $repeat times over in each of $copies copies at once"
fi
exit "$status"
