#!/bin/bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Unpacks the Debian package and runs the desktop test that starts the game in a Wayland session
# and checks that Qt chose Wayland and printed nothing, with the packed program.
# Usage: start-deb-on-wayland.sh DEB PYTHON DESKTOP_TESTS_FOLDER
set -euo pipefail
deb=$1 python=$2 tests=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
cd "$tests"
QUOBBEL_BINARY=$work/root/usr/games/pQuobbel1 PYTHONDONTWRITEBYTECODE=1 \
    "$python" -W ignore::DeprecationWarning -W ignore::ImportWarning -m unittest -v \
    test_wayland.WaylandTest.test_qt_chooses_wayland_by_itself_and_says_nothing
