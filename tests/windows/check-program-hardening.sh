#!/bin/bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the hardening of the Windows program as Windows' loader reads it from its PE header
# (objdump -p), in the portable zip: address space layout randomisation with 64-bit entropy
# (DYNAMIC_BASE, HIGH_ENTROPY_VA) and no execution of data (NX_COMPAT); that the stack protector
# is linked into the program and into each Qt DLL and plugin the zip ships (GCC's libssp,
# static) rather than loaded from a DLL that would have to ship; and whether _FORTIFY_SOURCE is
# in effect for the program's code, read off a probe compiled as the program is
# (FortifyProbe.cpp). Where it is, a copy into a buffer of known size calls the checked
# __memcpy_chk; the program itself has no such copy, so it holds none of those checks.
# Usage: check-program-hardening.sh ZIP OBJDUMP NM PROGRAM QT_PREFIX PROBE FORTIFY
#   PROGRAM is the program as built, with its symbols; the zip holds it stripped.
#   QT_PREFIX is the Qt the DLLs were packed from, with their symbols.
#   PROBE is the probe's object file; FORTIFY is "checked" where the build type and the build's
#   settings ask for _FORTIFY_SOURCE, "unchecked" where they do not.
set -euo pipefail
zip=$1 objdump=$2 nm=$3 program=$4 qt_prefix=$5 probe=$6 fortify=$7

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

# Qt's DLLs and plugins, found in the prefix by their place in the zip.
top=$(dirname "${packed[0]}")
mapfile -t qt_dlls < <(cd "$top" && find . -name 'Qt6*.dll' -o -path './platforms/*.dll' |
    sed 's|^\./||' | LC_ALL=C sort)
((${#qt_dlls[@]} > 0)) || fail "the zip holds no Qt DLL"
for dll in "${qt_dlls[@]}"; do
    case $dll in
    */*) built=$qt_prefix/plugins/$dll ;;
    *) built=$qt_prefix/bin/$dll ;;
    esac
    [[ -f $built ]] || fail "$dll is not in $qt_prefix"
    imports=$("$objdump" -p "$top/$dll" | sed -n 's/^\s*DLL Name: //p')
    if grep -qi '^libssp' <<<"$imports"; then
        fail "$dll loads GCC's libssp as a DLL"
    fi
    grep -Eq ' T __stack_chk_fail$' < <("$nm" "$built") ||
        fail "$dll has no stack protector of its own (__stack_chk_fail in $built)"
done
echo "stack protector linked into ${qt_dlls[*]}"

probe_calls=$("$nm" --undefined-only "$probe")
case $fortify in
checked)
    grep -Eq ' __memcpy_chk$' <<<"$probe_calls" ||
        fail "_FORTIFY_SOURCE is asked for, but a copy into a buffer of known size is not checked"
    ;;
unchecked)
    grep -Eq ' memcpy$' <<<"$probe_calls" ||
        fail "the probe's copies are neither checked nor plain: $probe_calls"
    ;;
*) fail "FORTIFY is '$fortify', neither checked nor unchecked" ;;
esac
echo "_FORTIFY_SOURCE: copies into buffers of known size are $fortify"
