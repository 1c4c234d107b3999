#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
#   scripts/test.sh             release build (-O2), every test
#   scripts/test.sh --sanitize  the same tests built with ASan and UBSan
#   scripts/test.sh --software  every test with the software extended arithmetic
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

dir=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-asan
    flags=(-DBORVANTO_SANITIZE=ON -DBORVANTO_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
if [ "${1:-}" = "--software" ]; then
    dir=build-software
    flags=(-DBORVANTO_EXTENDED=software -DBORVANTO_BENCH=OFF)
fi
scripts/build.sh "$dir" "${flags[@]}"
# Qt tests fall back to the offscreen platform when no display is set.
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
