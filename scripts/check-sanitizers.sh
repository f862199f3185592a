#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into build-sanitize/
# (QUOBBEL_SANITIZE=ON) and runs the test suite there; any finding, a leak included, fails the
# test that caused it. Extra arguments go to ctest, e.g. `scripts/check-sanitizers.sh -R soak`.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUOBBEL_WARNINGS_AS_ERRORS=ON -DQUOBBEL_SANITIZE=ON >/dev/null
cmake --build build-sanitize
# Packing and installing (label "install") is checked on the normal build: a package of the
# sanitized program is nothing anyone installs. Nor are benchmarks (label "bench") of it worth
# running: they time the sanitizers.
ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$(nproc)" -LE 'install|bench' "$@"
