#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every command a person runs answers -h and --help with its usage on stdout (no licence lines)
# and exit status 0, and refuses an argument it does not know with the usage on stderr and exit
# status 2, in both cases before it does anything: the tools it would start (cmake, ctest, apt-get,
# Xvfb, Wine, ...) are stand-ins here that note every call, and none may be called.
#     help.sh ROOT
set -uo pipefail

root=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/bin"
for tool in cmake ctest ninja apt-get apt-cache dpkg-query sudo Xvfb openbox xprop wine wine64 \
    wineserver git nice make cpack clang++-14 reuse clang-format; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$tool" "$folder" >"$folder/bin/$tool"
    chmod +x "$folder/bin/$tool"
done

# COMMAND and whether it takes other arguments of its own (those it hands on to another tool,
# cmake's or ctest's, are that tool's to judge).
commands=(
    "check refuses"
    "play refuses"
    "scripts/build.sh hands-on"
    "scripts/check-desktop-fonts.sh hands-on"
    "scripts/check-reproducible.sh refuses"
    "scripts/check-sanitizers.sh hands-on"
    "scripts/check-windows.sh refuses"
    "scripts/desktop-fonts.sh refuses"
    "scripts/fuzz.sh refuses"
    "scripts/screenshots.sh refuses"
    "scripts/setup.sh refuses"
    "scripts/stress.sh refuses"
    "scripts/xvfb-session.sh refuses"
    "scripts/xvfb-server.sh refuses"
    "scripts/watch-x-displays.py refuses"
    "scripts/windows/build-qt.sh refuses"
    "scripts/windows/build.sh hands-on"
    "scripts/windows/wine-run.sh refuses"
    "bench/run.sh refuses"
    "bench/run-wine.sh refuses"
)

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
    this_failed=1
}

# run COMMAND ARGUMENTS...: its status in $status, its output in $folder/out and $folder/err.
run() {
    rm -f "$folder/called"
    (cd "$root" && env PATH="$folder/bin:$PATH" "./$1" "${@:2}") \
        >"$folder/out" 2>"$folder/err" </dev/null
    status=$?
    if [[ -e $folder/called ]]; then
        fail "$*: started $(paste -sd, "$folder/called")"
    fi
}

for entry in "${commands[@]}"; do
    read -r command arguments <<<"$entry"
    this_failed=0
    for option in --help -h; do
        run "$command" "$option"
        if ((status != 0)); then
            fail "$command $option: exit status $status, not 0: $(head -c 300 "$folder/err")"
        fi
        if [[ ! -s $folder/out ]] || [[ -z $(head -n 1 "$folder/out") ]]; then
            fail "$command $option: no usage on stdout, or it starts with an empty line"
        fi
        if grep -q 'SPDX\|^#!' "$folder/out"; then
            fail "$command $option: the licence lines are in its usage"
        fi
        if [[ -s $folder/err ]]; then
            fail "$command $option: says on stderr: $(head -c 300 "$folder/err")"
        fi
    done
    cp "$folder/out" "$folder/usage"
    if [[ $arguments == refuses ]]; then
        run "$command" --no-such-option
        if ((status != 2)); then
            fail "$command --no-such-option: exit status $status, not 2"
        fi
        if [[ -s $folder/out ]]; then
            fail "$command --no-such-option: says on stdout: $(head -c 300 "$folder/out")"
        fi
        if ! grep -qxF -- "$(head -n 1 "$folder/usage")" "$folder/err"; then
            fail "$command --no-such-option: no usage on stderr: $(head -c 300 "$folder/err")"
        fi
    fi
    ((this_failed)) || echo "ok: $command"
done
exit "$failed"
