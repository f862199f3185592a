#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian packages that are missing from the lists in scripts/packages/, one list for
# each purpose:
#     run        what the built game needs to run
#     build      compiler, CMake and Qt, for building the game
#     headless   an invisible X server with a window manager and its tools
#     test       the tests, benchmarks and checks
#     package    installing and packing the .deb
#
#     scripts/setup.sh GROUP...    the packages of these groups
#     scripts/setup.sh             every group
#
# Runs apt-get directly as root, through `sudo -n` otherwise; if neither is possible it names the
# missing packages and fails.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/usage.sh"
usage_answer_help "$0" "$@"

lists=$(cd "$(dirname "${BASH_SOURCE[0]}")/packages" && pwd)
export DEBIAN_FRONTEND=noninteractive

if (($# == 0)); then
    mapfile -t groups < <(find "$lists" -maxdepth 1 -name '*.txt' -printf '%f\n' | sed 's/\.txt$//' | sort)
else
    groups=("$@")
fi
for group in "${groups[@]}"; do
    if [[ ! -f $lists/$group.txt ]]; then
        usage_refuse "$0" "there is no package group '$group' (scripts/packages/$group.txt)"
    fi
done

read_packages() {
    local group
    for group in "${groups[@]}"; do
        sed -e 's/#.*//' -e 's/[[:space:]]//g' "$lists/$group.txt"
    done | grep -v '^$' | sort -u
}

missing_packages() {
    local package
    while read -r package; do
        if [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) != "install ok installed" ]]; then
            echo "$package"
        fi
    done < <(read_packages)
}

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "setup: this machine has no dpkg/apt-get; Quobbel's scripts expect Debian 12." >&2
    echo "setup: install the equivalents of these packages by hand:" >&2
    read_packages | sed 's/^/    /' >&2
    exit 1
fi

mapfile -t missing < <(missing_packages)
if ((${#missing[@]} == 0)); then
    exit 0
fi

if ((EUID == 0)); then
    as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    as_root=(sudo -n env DEBIAN_FRONTEND=noninteractive)
else
    echo "setup: these Debian packages are missing, and installing them needs root:" >&2
    printf '    %s\n' "${missing[@]}" >&2
    echo "setup: as root, run:" >&2
    echo "    apt-get update && apt-get install -y ${missing[*]}" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq -o Dpkg::Use-Pty=0 "${missing[@]}" >/dev/null

mapfile -t still_missing < <(missing_packages)
if ((${#still_missing[@]} > 0)); then
    echo "setup: still missing after apt-get install: ${still_missing[*]}" >&2
    exit 1
fi
echo "setup: done"
