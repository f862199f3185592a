#!/usr/bin/env bash
# Configures build/ (when it has not been configured with these settings yet) and builds it.
# Extra arguments go to `cmake --build`, e.g. `scripts/build.sh --target pQuobbel1`.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

settings=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUOBBEL_WARNINGS_AS_ERRORS=ON)
cache=build/CMakeCache.txt

configured() {
    [[ -f build/build.ninja && -f $cache ]] &&
        grep -qx 'CMAKE_BUILD_TYPE:STRING=RelWithDebInfo' "$cache" &&
        grep -qx 'QUOBBEL_WARNINGS_AS_ERRORS:BOOL=ON' "$cache"
}

if [[ -f $cache ]] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
    echo "build: build/ was configured with another generator than Ninja; remove it (rm -rf build) and run again." >&2
    exit 1
fi

if ! configured; then
    cmake -S . -B build -G Ninja "${settings[@]}"
fi
cmake --build build "$@"
