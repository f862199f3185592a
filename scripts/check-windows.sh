#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows leg of ./check: builds Qt for Windows once (cached outside the clone), cross-builds
# the game into build-windows/ and runs its tests under Wine: the portable suite headless, and on
# a private Xvfb with openbox the portable zip and the installer (packed from this build).
# Exits non-zero if anything fails.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"
usage_answer_help "$0" "$@"
(($# == 0)) || usage_refuse "$0" "unknown argument '$1'"

cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh build run headless test windows
started=$(date +%s)
scripts/windows/build.sh
built=$(date +%s)

source scripts/windows/wine-env.sh
wine_setup
# Nothing of Wine is left running afterwards: the desktop tests end their own prefix's server.
trap wine_stop EXIT

status=0
if ! ctest --preset windows -j"$(nproc)"; then
    status=1
fi
echo "check-windows: build $((built - started)) s, tests $(($(date +%s) - built)) s"
exit "$status"
