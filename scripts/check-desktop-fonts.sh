#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The GUI suite (the headless widget tests and the desktop tests: labels gui and e2e, but for the
# tests of the desktop tests' own tools, label harness, which start no game) again with
# a desktop's fonts, as players have them: Noto Sans as sans-serif (KDE and most distributions,
# with fonts-noto-core), and with Cantarell preferred (GNOME). The fonts come from
# scripts/desktop-fonts.sh, through a fontconfig file of their own; the machine's fonts and its
# configuration stay as they are.
#
#     scripts/check-desktop-fonts.sh [--build DIR] [CTEST ARGUMENTS...]
#
# Extra arguments go to ctest, e.g. `scripts/check-desktop-fonts.sh -R message_dialog`.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"
usage_answer_help "$0" "$@"

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
if [[ ${1:-} == --build ]]; then
    build=$(realpath -m -- "$2")
    shift 2
fi

status=0
for fonts in noto cantarell; do
    config=$("$root/scripts/desktop-fonts.sh" "$fonts")
    echo "check-desktop-fonts: the GUI suite with the $fonts font set"
    if ! FONTCONFIG_FILE=$config ctest --test-dir "$build" --output-on-failure --no-tests=error \
        -L 'gui|e2e' -LE harness -j"$(nproc)" "$@"; then
        echo "check-desktop-fonts: the GUI suite failed with the $fonts font set" >&2
        status=1
    fi
done
exit "$status"
