#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program's start-up under Wine against its floor, the bare Qt window of bench/floor
# built with the same Qt for Windows, with a desktop's fonts visible to Wine (Debian's Noto,
# Noto Color Emoji and Cantarell through scripts/desktop-fonts.sh, beside the system's fonts).
# Prints the medians and their ratio; it reports and does not fail on a figure.
#
#   bench/run-wine.sh [--pairs N] [--quick]
#
#   --pairs N   start-up pairs (game, floor; the order alternates), default 21
#   --quick     one pair: only shows that it runs
#
# Needs the Linux build's first-frame tool (scripts/build.sh builds bench/) and the Windows build
# with its floor (scripts/windows/build.sh). Runs on a private Xvfb with openbox, in a Wine prefix
# of its own (QUOBBEL_WINE_PREFIX=bench, made once beside the others), whose server it ends
# afterwards. Each start is timed from starting Wine to the first frame of the program's window,
# so Wine's own start is in both figures alike. A third row times the floor with Qt's FreeType
# font engine, which the game chooses on Windows, apart from the game's own work.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../scripts/usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/usage.sh"
usage_answer_help "$0" "$@"

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
pairs=21
while (($# > 0)); do
    case $1 in
    --pairs) pairs=$2; shift 2 ;;
    --quick) pairs=1; shift ;;
    *) usage_refuse "$0" "unknown argument '$1'" ;;
    esac
done

first_frame=$root/build/bench/firstframe/quobbel_first_frame
game=$root/build-windows/app/pQuobbel1.exe
floor=$root/build-windows/bench/floor/quobbel_floor.exe
for tool in "$first_frame" "$game" "$floor"; do
    if [[ ! -f $tool ]]; then
        echo "run-wine.sh: $tool is missing; run scripts/build.sh and scripts/windows/build.sh" >&2
        exit 1
    fi
done

# The DLLs as CTest's emulator finds them: Qt's bin folder and the MinGW runtime's folders.
qt=$("$root/scripts/windows/build-qt.sh")
dll_dirs=(--dll-dir "$qt/bin")
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    dll_dirs+=(--dll-dir "$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")")
done
wine_run=("$root/scripts/windows/wine-run.sh" "${dll_dirs[@]}")

FONTCONFIG_FILE=$("$root/scripts/desktop-fonts.sh" --emoji)
export FONTCONFIG_FILE
export QUOBBEL_WINE_PREFIX=bench

work=$(mktemp -d "${TMPDIR:-/tmp}/quobbel-bench-wine.XXXXXX")
# shellcheck source-path=SCRIPTDIR source=../scripts/xvfb-session.sh
source "$root/scripts/xvfb-session.sh"
cleanup() {
    "$root/scripts/windows/wine-run.sh" --stop || true
    xvfb_session_stop
    rm -rf "$work"
}
xvfb_session_start
trap cleanup EXIT
# The Windows programs run on Wine's own platform plugin, not the session's choice for Linux.
unset QT_QPA_PLATFORM
# Wine's server and services are up before the first start, as on a Windows that has booted.
"${wine_run[@]}" cmd /c exit >/dev/null 2>&1

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 == 0) print "nan"; else printf "%.2f", a / b }'; }

# start LABEL TITLE PROGRAM [PLATFORM]: one start, appended to $work/LABEL.
start() {
    local label=$1 title=$2 program=$3
    (
        if [[ -n ${4:-} ]]; then
            export QT_QPA_PLATFORM=$4
        fi
        "$first_frame" --timeout-ms 60000 "$title" "${wine_run[@]}" "$program" \
            >>"$work/$label" 2>>"$work/startup.log"
    )
}
freetype=windows:fontengine=freetype
runs() {
    local order=$1
    if ((order % 2 == 0)); then
        start "$2" "Quobbel (V1.0)" "$game"
        start "$3" "Quobbel floor" "$floor"
        start "$4" "Quobbel floor" "$floor" "$freetype"
    else
        start "$4" "Quobbel floor" "$floor" "$freetype"
        start "$3" "Quobbel floor" "$floor"
        start "$2" "Quobbel (V1.0)" "$game"
    fi
}
# One round to warm the caches (Wine's font cache in the registry, the files), not counted.
runs 0 warm warm warm
for ((i = 0; i < pairs; i++)); do
    runs "$i" game floor floor-freetype
done

startup_ms() { awk '{ print $2 }' "$work/$1" | median; }
count() { wc -l <"$work/$1"; }
game_ms=$(startup_ms game)
floor_ms=$(startup_ms floor)
floor_ft_ms=$(startup_ms floor-freetype)
families=$(fc-list : family | wc -l)
wine=$("$(command -v wine64 || echo /usr/lib/wine/wine64)" --version 2>/dev/null || echo "Wine ?")
echo "Quobbel under Wine: start-up to the first frame, medians of $(count game) starts each," \
    "$wine, $families font families in fontconfig, $(date -u +%Y-%m-%d)"
printf '  %-44s %10s %7s  %s\n' "" "ms" "ratio" ""
printf '  %-44s %10s %7s  %s\n' "game" "$game_ms" "$(ratio "$game_ms" "$floor_ms")" \
    "goal <= 1.00 (game / floor)"
printf '  %-44s %10s %7s\n' "floor (Qt's default font engine, GDI)" "$floor_ms" "1.00"
printf '  %-44s %10s %7s\n' "floor with the FreeType font engine" "$floor_ft_ms" \
    "$(ratio "$floor_ft_ms" "$floor_ms")"
if [[ $(count game) -lt $pairs || $(count floor) -lt $pairs ]]; then
    echo "run-wine.sh: some starts gave no frame; see below" >&2
    tail -n 20 "$work/startup.log" >&2
    exit 1
fi
