#!/usr/bin/env bash
# Cross-builds the game for 64-bit Windows into build-windows/ (Release, Ninja, warnings as
# errors, with its portable tests), first building Qt for Windows if the cache has none.
#
#     scripts/windows/build.sh [ARGUMENTS...]     further arguments go to `cmake --build`
#     scripts/windows/build.sh --target package   also packs the zip and the installer
#
# Needs the packages of the groups build, run and windows (scripts/setup.sh build run windows).
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/../.."

qt=$(scripts/windows/build-qt.sh)
build=build-windows

wanted=(
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake"
    -DCMAKE_PREFIX_PATH="$qt"
    -DCMAKE_FIND_ROOT_PATH="$qt"
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DCMAKE_BUILD_TYPE=Release
    -DQUOBBEL_WARNINGS_AS_ERRORS=ON
    -DBUILD_TESTING=ON
    -DQUOBBEL_BUILD_BENCHMARKS=ON
)

# True when the build folder is configured, and for this Qt (a changed Qt has a new prefix).
configured() {
    [[ -f $build/build.ninja && -f $build/CMakeCache.txt ]] &&
        grep -qE "^CMAKE_PREFIX_PATH:[A-Z]+=$qt\$" "$build/CMakeCache.txt"
}
if ! configured; then
    rm -rf "$build"
    cmake -S . -B "$build" -G Ninja "${wanted[@]}"
fi
nice cmake --build "$build" "$@"
