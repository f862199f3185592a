#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the packages of a commit are the same, byte for byte, wherever and whenever they
# are built: clones the commit (default: HEAD; uncommitted changes are not part of it) twice into
# two different folders and builds the packages in each, one after the other, from a configure
# that names nothing but what a package needs, then compares every file that the package step
# made. The two builds share nothing but the commit, the system and the cached Qt for Windows:
# each has its own clone (with its own file times), its own build folders, another umask and
# another time zone; the second one lies on another file system (tmpfs, /dev/shm) where there is
# one, so that the order in which folders list their files differs too.
#
#     scripts/check-reproducible.sh [--linux-only] [COMMIT]
#
# Linux: the Debian package (cpack in the build folder). Windows: the zip and the installer
# (the build's target `package`), with Qt for Windows from scripts/windows/build-qt.sh; and,
# after both, Qt itself: the DLLs of Qt that the packages ship are built once more from the
# source kept with the cached Qt (build-qt.sh --rebuild-shipped), in another folder, at another
# time, under the second build's umask and time zone, and must be the cached ones byte for byte
# (every Qt DLL in the zip among them), so that anyone who rebuilds Qt from the source archive
# gets the very packages that were published.
# The Debian package of this plain configure goes through packaging/tests/check-deb-hardening.sh
# too. Exits non-zero if any file differs or is made by one build only, or if hardening lacks;
# the two builds' packages and logs, the first build and the rebuilt Qt's logs are left in
# build-reproducible/.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"
usage_answer_help "$0" "$@"

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

windows=1
if [[ ${1:-} == --linux-only ]]; then
    windows=0
    shift
fi
if (($# > 1)) || [[ ${1:-} == -* ]]; then
    usage_refuse "$0" "unknown argument '$1'"
fi
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")

work=$root/build-reproducible
rm -rf "$work"
mkdir -p "$work/clones"
elsewhere=$work/clones
if [[ -d /dev/shm && -w /dev/shm ]]; then
    elsewhere=$(mktemp -d /dev/shm/quobbel-reproducible.XXXXXX)
fi
cleanup() {
    if [[ $elsewhere != "$work/clones" ]]; then
        rm -rf "$elsewhere"
    fi
}
trap cleanup EXIT

if ((windows)); then
    qt=$(scripts/windows/build-qt.sh)
fi

# build NAME FOLDER UMASK TZ: clones the commit into FOLDER and makes its packages, which it
# copies into $work/NAME; the files made are listed, relative to that, in $work/NAME.files.
build() {
    local name=$1 clone=$2 mask=$3 zone=$4
    local out=$work/$name
    mkdir -p "$out"
    git clone --quiet --no-checkout "$root" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    (
        umask "$mask"
        export TZ=$zone
        cd "$clone"
        cmake -S . -B build -G Ninja >"$out/linux.log" 2>&1
        nice cmake --build build >>"$out/linux.log" 2>&1
        (cd build && nice cpack -B "$out/deb") >>"$out/linux.log" 2>&1
        if ((windows)); then
            cmake -S . -B build-windows -G Ninja \
                -DCMAKE_TOOLCHAIN_FILE="$clone/cmake/toolchains/mingw-w64-x86_64.cmake" \
                -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" -DQT_HOST_PATH=/usr \
                -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
                -DCMAKE_BUILD_TYPE=Release >"$out/windows.log" 2>&1
            nice cmake --build build-windows --target package >>"$out/windows.log" 2>&1
            mkdir -p "$out/windows"
            cp -p build-windows/packages/* "$out/windows/"
        fi
    ) || {
        echo "check-reproducible: the build in $clone failed (logs in $out)" >&2
        exit 1
    }
    # What the package step made: every file beside CPack's own working folder.
    (cd "$out" && find . -path ./deb/_CPack_Packages -prune -o -type f ! -name '*.log' -print |
        sed 's|^\./||' | LC_ALL=C sort) >"$out.files"
}

build first "$work/clones/quobbel" 022 UTC
build second "$elsewhere/another folder/q" 002 Pacific/Auckland

status=0
# The configure names no build type: its program must have the hardening all the same.
for deb in "$work"/first/deb/*.deb; do
    if ! packaging/tests/check-deb-hardening.sh "$deb" >/dev/null; then
        echo "check-reproducible: the program of a plain configure lacks hardening" >&2
        status=1
    fi
done
if ! diff -u "$work/first.files" "$work/second.files"; then
    echo "check-reproducible: the two builds made different files (above)" >&2
    status=1
fi
while read -r file; do
    a=$work/first/$file b=$work/second/$file
    [[ -f $b ]] || continue
    if cmp -s "$a" "$b"; then
        echo "check-reproducible: same: $file $(sha256sum "$a" | cut -d' ' -f1)"
        continue
    fi
    status=1
    echo "check-reproducible: DIFFERS: $file ($(cmp "$a" "$b" | head -1))" >&2
    case $file in
    *.deb)
        diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") | head -20 >&2 || true
        ;;
    *.zip)
        diff <(unzip -Z -v "$a" | grep -v '^Archive') <(unzip -Z -v "$b" | grep -v '^Archive') |
            head -20 >&2 || true
        ;;
    esac
done <"$work/first.files"

if ((windows)); then
    again=$elsewhere/qt6-windows-again
    echo "check-reproducible: building Qt's shipped DLLs once more, in $again" >&2
    if ! rebuilt=$(umask 002 && TZ=Pacific/Auckland \
        scripts/windows/build-qt.sh --rebuild-shipped "$again" 2>"$work/qt-again.log"); then
        tail -n 20 "$work/qt-again.log" >&2
        echo "check-reproducible: the second build of Qt failed (log: $work/qt-again.log)" >&2
        cp "$again"/*.log "$work/" 2>/dev/null || true
        exit 1
    fi
    sed -n 's/^build-qt: configure/check-reproducible: Qt again: configure/p' \
        "$work/qt-again.log" >&2
    mapfile -t rebuilt_dlls < <(cd "$rebuilt" && find bin plugins -name '*.dll' | LC_ALL=C sort)
    declare -A compared=()
    for dll in "${rebuilt_dlls[@]}"; do
        compared[$dll]=1
        if cmp -s "$qt/$dll" "$rebuilt/$dll"; then
            echo "check-reproducible: same: Qt's $dll $(sha256sum "$rebuilt/$dll" | cut -d' ' -f1)"
            continue
        fi
        status=1
        echo "check-reproducible: DIFFERS: Qt's $dll ($(cmp "$qt/$dll" "$rebuilt/$dll" | head -1))" >&2
        diff <(x86_64-w64-mingw32-objdump -p "$qt/$dll" 2>&1) \
            <(x86_64-w64-mingw32-objdump -p "$rebuilt/$dll" 2>&1) | head -20 >&2 || true
    done
    # Every Qt DLL the zip ships is one of those compared: as the zip names them, beside the
    # program (Qt6*.dll) or in a plugin folder.
    for zip in "$work"/first/windows/*.zip; do
        while read -r member; do
            name=${member#*/}
            case $name in
            */*) dll=plugins/$name ;;
            *) dll=bin/$name ;;
            esac
            if [[ -z ${compared[$dll]:-} ]]; then
                status=1
                echo "check-reproducible: ${zip##*/} ships $name, which Qt's second build" \
                    "does not make" >&2
            fi
        done < <(unzip -Z1 "$zip" | grep -E '^[^/]+/(Qt6[^/]*|[^/]+/q[^/]*)\.dll$')
    done
    cp "$again"/*.log "$work/"
    rm -rf "$again"
fi

if ((status == 0)); then
    rm -rf "$work"
    echo "check-reproducible: both builds of $commit made the same packages"
fi
exit "$status"
