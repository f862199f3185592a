#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs every benchmark in bench/ on this machine and prints one table: the game's figures beside
# its floors' and the ratios, with the goal of each.
#
#   bench/run.sh [--build DIR] [--pairs N] [--samples N] [--bus] [--quick]
#
#   --build DIR   the build folder (default: build). Build it with the benchmarks, in Release or
#                 RelWithDebInfo, first: scripts/build.sh (the preset dev of CMakePresets.json)
#   --pairs N     start-up pairs (game, floor; the order alternates) per dpi (default 41)
#   --samples N   Enter presses per program for the response (default 1000)
#   --bus         a private D-Bus session bus with the accessibility bus beside the X server, as on a
#                 desktop, so that the programs' accessibility bridges register there (no screen
#                 reader runs)
#   --quick       one pair, a few samples and a tiny benchmark time: only shows that it all runs
#
# Start-up and response run on a private Xvfb with openbox (scripts/xvfb-session.sh), which ends
# with the script.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=../scripts/usage.sh
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/usage.sh"
usage_answer_help "$0" "$@"

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=build
pairs=41
samples=1000
min_time=0.2
quick=0
bus=0
while (($# > 0)); do
    case $1 in
    --build) build=$2; shift 2 ;;
    --pairs) pairs=$2; shift 2 ;;
    --samples) samples=$2; shift 2 ;;
    --bus) bus=1; shift ;;
    --quick) quick=1; pairs=1; samples=10; min_time=0.001; shift ;;
    *) usage_refuse "$0" "unknown argument '$1'" ;;
    esac
done
[[ $build == /* ]] || build=$root/$build

conversion=$build/bench/conversion/quobbel_bench_conversion
first_frame=$build/bench/firstframe/quobbel_first_frame
response=$build/bench/response/quobbel_response
game=$build/app/pQuobbel1
floor=$build/bench/floor/quobbel_floor
for tool in "$conversion" "$first_frame" "$response" "$game" "$floor"; do
    if [[ ! -x $tool ]]; then
        echo "run.sh: $tool is missing; build with -DQUOBBEL_BUILD_BENCHMARKS=ON first" >&2
        exit 1
    fi
done
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [[ $build_type != Release && $build_type != RelWithDebInfo ]]; then
    echo "run.sh: warning: $build is a '${build_type:-default}' build; figures mean most in Release or RelWithDebInfo" >&2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quobbel-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
# shellcheck source-path=SCRIPTDIR source=../scripts/xvfb-session.sh
source "$root/scripts/xvfb-session.sh"
cleanup() {
    xvfb_session_stop
    rm -rf "$work"
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
percentile() { sort -g | awk -v p="$1" '{ v[NR] = $1 } END { r = int(p * NR); if (r < p * NR) r++; if (r < 1) r = 1; print v[r] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 == 0) print "nan"; else printf "%.2f", a / b }'; }
# verdict VALUE OPERATOR LIMIT -> "ok" or "MISSED"
verdict() { awk -v v="$1" -v op="$2" -v l="$3" 'BEGIN { ok = (op == "<=") ? v <= l : (op == ">=") ? v >= l : v < l; print ok ? "ok" : "MISSED" }'; }
row() { printf '  %-44s %11s %11s %7s  %s\n' "$@"; }

# --- Conversion (no X needed) ----------------------------------------------------------------
"$conversion" --benchmark_min_time="$min_time" --benchmark_format=csv >"$work/conversion.csv" 2>"$work/conversion.log"
# ns per text of one benchmark, from its items per second. A missing figure fails the run at the end.
ns_per_text() {
    if ! awk -F, -v name="$1" '{ gsub(/"/, "", $1) } $1 == name && $7 > 0 { printf "%.2f", 1e9 / $7; found = 1 }
                               END { exit !found }' "$work/conversion.csv"; then
        echo "run.sh: no figure for $1" >&2
        touch "$work/missing"
        echo "?"
    fi
}

# --- Start-up and response (on a private X server) -------------------------------------------
xvfb_session_start
# The session set its own EXIT trap; this one ends the session and removes the work folder.
trap cleanup EXIT
if ((bus)); then
    mkfifo "$work/bus-address"
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus-address" \
        >"$work/session-bus.log" 2>&1 </dev/null &
    xvfb_session_own $!
    read -r DBUS_SESSION_BUS_ADDRESS <"$work/bus-address"
    export DBUS_SESSION_BUS_ADDRESS
    for launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [[ -x $launcher ]] && break
    done
    "$launcher" --launch-immediately >"$work/accessibility-bus.log" 2>&1 </dev/null &
    xvfb_session_own $!
    until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true; do
        sleep 0.05
    done
fi

# first_frame LABEL TITLE PROGRAM: one start, appended to $work/LABEL.
first_frame() {
    "$first_frame" "$2" "$3" >>"$work/$1" 2>>"$work/startup.log"
}
dpis=(96 144 192)
for dpi in "${dpis[@]}"; do
    export QT_FONT_DPI=$dpi
    # One pair to warm the caches, not counted.
    first_frame warm "Quobbel (V1.0)" "$game"
    first_frame warm "Quobbel floor" "$floor"
    for ((i = 0; i < pairs; i++)); do
        if ((i % 2 == 0)); then
            first_frame "game-$dpi" "Quobbel (V1.0)" "$game"
            first_frame "floor-$dpi" "Quobbel floor" "$floor"
        else
            first_frame "floor-$dpi" "Quobbel floor" "$floor"
            first_frame "game-$dpi" "Quobbel (V1.0)" "$game"
        fi
    done
done
export QT_FONT_DPI=96

# The response: two runs of each program, alternating, pooled.
half=$(((samples + 1) / 2))
for _ in 1 2; do
    "$response" --raw --samples "$half" >>"$work/response-game" 2>>"$work/response.log"
    "$response" --floor --raw --samples "$half" >>"$work/response-floor" 2>>"$work/response.log"
done

# --- The table --------------------------------------------------------------------------------
startup_ms() { awk '{ print $2 }' "$work/$1" | median; }
peak_mb() { awk '{ print $4 / 1024 }' "$work/$1" | median; }
response_us() { awk '$1 == "sample_us" { print $2 }' "$work/response-$1" | percentile "$2"; }

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
qt=$(qtpaths6 --qt-version 2>/dev/null || echo "?")
echo "Quobbel benchmarks: ${cpu:-unknown CPU}, $(nproc) cores, Qt $qt, ${build_type:-default} build, $(date -u +%Y-%m-%d)"
if ((bus)); then
    echo "(with a private D-Bus session bus and the accessibility bus; no screen reader)"
fi
if ((quick)); then
    echo "(--quick: one pass of everything to show that it runs; these figures and verdicts mean nothing)"
fi
echo
printf '  %-44s %11s %11s %7s  %s\n' "" "game" "floor" "ratio" "goal"

echo "Reading a guess: ns per text, TextZuZahl against std::from_chars (ratio: from_chars time / TextZuZahl time)"
for length in 1 2 3 4 5 6 7 8 9 10 11; do
    ours=$(ns_per_text "BM_TextZuZahl_Decimal/$length")
    theirs=$(ns_per_text "BM_FromChars_Decimal/$length")
    r=$(ratio "$theirs" "$ours")
    row "valid decimal, length $length" "$ours" "$theirs" "$r" ">= 1.00 $(verdict "$r" ">=" 1.00)"
done
ours=$(ns_per_text BM_TextZuZahl_DecimalMixed)
theirs=$(ns_per_text BM_FromChars_DecimalMixed)
r=$(ratio "$theirs" "$ours")
row "valid decimal, 1 to 11 characters mixed" "$ours" "$theirs" "$r" ">= 1.00 $(verdict "$r" ">=" 1.00)"
row "hexadecimal (\$64, x64, 0x64, -\$FFFFFFFF ...)" "$(ns_per_text BM_TextZuZahl_Hex)" "-" "-" ""
ours=$(ns_per_text BM_TextZuZahl_Invalid)
theirs=$(ns_per_text BM_FromChars_Invalid)
row "invalid: EConvertError raised and caught" "$ours" "$theirs" "$(ratio "$ours" "$theirs")" "(from_chars only rejects)"

echo
echo "Reading a guess against its length: ns per text (TextZuZahl)"
printf '  %-10s %14s %14s %22s %20s\n' "length" "blanks + digit" "zeros + digit" "blanks + letter (fail)" "digits (overflow)"
for length in 1 2 3 4 6 8 11 16 24 32 48 64; do
    printf '  %-10s %14s %14s %22s %20s\n' "$length" \
        "$(ns_per_text "BM_TextZuZahl_Length<Padding::Blanks>/$length")" \
        "$(ns_per_text "BM_TextZuZahl_Length<Padding::Zeros>/$length")" \
        "$(ns_per_text "BM_TextZuZahl_Length<Padding::BlanksThenLetter>/$length")" \
        "$(ns_per_text "BM_TextZuZahl_Length<Padding::Digits>/$length")"
done

echo
# dpi_rows MEASURE FORMAT LIMIT: a row a dpi of MEASURE (startup_ms, peak_mb), game against floor,
# whose ratio must not exceed LIMIT.
dpi_rows() {
    local dpi ours theirs r
    for dpi in "${dpis[@]}"; do
        ours=$("$1" "game-$dpi")
        theirs=$("$1" "floor-$dpi")
        r=$(ratio "$ours" "$theirs")
        # shellcheck disable=SC2059 # the format is the caller's
        row "$dpi dpi" "$(printf "$2" "$ours")" "$(printf "$2" "$theirs")" "$r" \
            "<= $3 $(verdict "$r" "<=" "$3")"
    done
}
echo "Start-up to the first frame on X (DAMAGE), median of $pairs pairs: ms (ratio: game / floor)"
dpi_rows startup_ms '%s' 1.00
echo "Peak resident memory (VmHWM) at the first frame, median: MiB (ratio: game / floor)"
dpi_rows peak_mb '%.1f' 1.05

echo
n=$(grep -c '^sample_us' "$work/response-game")
echo "Response: Enter to the repaint of the result, $n presses each: us (floor: a bare QLabel update)"
ours=$(response_us game 0.5)
theirs=$(response_us floor 0.5)
row "median" "$ours" "$theirs" "$(ratio "$ours" "$theirs")" ""
ours=$(response_us game 0.99)
theirs=$(response_us floor 0.99)
r=$(ratio "$ours" "$theirs")
row "99th percentile" "$ours" "$theirs" "$r" "< 16000 us $(verdict "$ours" "<" 16000), <= 1.20 $(verdict "$r" "<=" 1.20)"

if [[ -e $work/missing ]]; then
    echo "run.sh: some figures are missing (see above)" >&2
    exit 1
fi
