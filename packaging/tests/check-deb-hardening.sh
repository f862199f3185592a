#!/bin/bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the program in the Debian package has the hardening of Debian's packages, as
# Debian's hardening-check (devscripts) reads it: a position-independent executable, the stack
# protector, _FORTIFY_SOURCE's checked functions, RELRO and immediate binding (full RELRO).
# Control-flow protection is built in (-fcf-protection) but cannot be marked on the program:
# Debian 12's C start-up files (Scrt1.o, crti.o, crtn.o) carry no IBT/SHSTK property, and the
# linker marks a program only if every part of it does. Stack-clash protection is built in too;
# hardening-check finds its probes only in functions with frames larger than a page.
# Usage: check-deb-hardening.sh DEB
set -euo pipefail
deb=$1

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
program=$root/usr/games/pQuobbel1

if ! report=$(hardening-check --nocfprotection "$program"); then
    printf '%s\n' "$report" >&2
    echo "FAIL: the packed program lacks hardening" >&2
    exit 1
fi
printf '%s\n' "$report"
