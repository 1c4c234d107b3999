#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
#   scripts/test.sh             release build (-O2), every test
#   scripts/test.sh --sanitize  the same tests built with ASan and UBSan
#   scripts/test.sh --clang     the core tests built with clang at -O2
#   scripts/test.sh --aarch64   the core cross-built for 64-bit ARM, run under qemu
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--aarch64" ]; then
    exec scripts/aarch64.sh "${@:2}"
fi
scripts/setup.sh

dir=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-asan
    flags=(-DBORVANTO_SANITIZE=ON -DBORVANTO_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
if [ "${1:-}" = "--clang" ]; then
    # The flag tests depend on code generation, and clang moves operations
    # differently from GCC.
    scripts/setup.sh clang
    dir=build-clang
    flags=(-DCMAKE_CXX_COMPILER=clang++ -DBORVANTO_WINDOW=OFF -DBORVANTO_BENCH=OFF)
fi
scripts/build.sh "$dir" "${flags[@]}"
# Qt tests fall back to the offscreen platform when no display is set.
ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
