#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the game and its tests as a Debug build (Qt's assertions on) with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ (QUOBBEL_SANITIZE=ON; no benchmarks: under the
# sanitizers they would time the sanitizers) and runs the test suite there; any finding, a leak or
# a failed assertion included, fails the test that caused it.
# Extra arguments go to ctest, e.g. `scripts/check-sanitizers.sh -R soak`.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"
usage_answer_help "$0" "$@"

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The configure, build and test presets "sanitize" of CMakePresets.json. Packing and installing (label "install") is checked
# on the normal build: a package of the sanitized program is nothing anyone installs.
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize -j"$(nproc)" "$@"
