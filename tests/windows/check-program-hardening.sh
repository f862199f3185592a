#!/bin/bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the hardening of the Windows program as Windows' loader reads it from its PE header
# (objdump -p), in the portable zip: address space layout randomisation with 64-bit entropy
# (DYNAMIC_BASE, HIGH_ENTROPY_VA) and no execution of data (NX_COMPAT); and that the stack
# protector and _FORTIFY_SOURCE's functions are linked into the program (GCC's libssp, static)
# rather than loaded from a DLL that would have to ship.
# Usage: check-program-hardening.sh ZIP OBJDUMP NM PROGRAM
#   PROGRAM is the program as built, with its symbols; the zip holds it stripped.
set -euo pipefail
zip=$1 objdump=$2 nm=$3 program=$4

fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
unzip -q "$zip" -d "$root"
mapfile -t packed < <(find "$root" -name pQuobbel1.exe)
((${#packed[@]} == 1)) || fail "the zip holds ${#packed[@]} programs pQuobbel1.exe"
header=$("$objdump" -p "${packed[0]}")

characteristics=$(sed -n '/^DllCharacteristics/,/^[A-Z]/p' <<<"$header")
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    grep -qw "$flag" <<<"$characteristics" || fail "the packed program lacks $flag: $characteristics"
done

dlls=$(sed -n 's/^\s*DLL Name: //p' <<<"$header")
if grep -qi '^libssp' <<<"$dlls"; then
    fail "the packed program loads GCC's libssp as a DLL: $dlls"
fi
symbols=$("$nm" "$program")
grep -Eq ' T __stack_chk_fail$' <<<"$symbols" ||
    fail "the program has no stack protector of its own (__stack_chk_fail)"
echo "pQuobbel1.exe: DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT, stack protector linked in; loads $(tr '\n' ' ' <<<"$dlls")"
