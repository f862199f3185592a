#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the game and takes the pictures in docs/screenshots (or in the folder given as argument):
# the main window, the error box, a tooltip and the information dialog, at 96 and at 144 dpi,
# each on an invisible X server with openbox.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"
usage_answer_help "$0" "$@"
if (($# > 1)) || [[ ${1:-} == -* ]]; then
    usage_refuse "$0" "unknown argument '$1'"
fi

# A folder named on the command line is taken from where the script was started.
output=${1:+$(realpath -m -- "$1")}
cd "$(dirname "${BASH_SOURCE[0]}")/.."
output=${output:-docs/screenshots}

scripts/setup.sh run build headless test
scripts/build.sh --game

# Debian's own Python: python3-pyatspi is installed for it.
/usr/bin/python3 -W ignore::DeprecationWarning -W ignore::ImportWarning \
    scripts/screenshots.py build/app/pQuobbel1 "$output"
