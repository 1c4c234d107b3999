#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
#   scripts/test.sh             release build (-O2, NDEBUG), every test, in build/
#   scripts/test.sh --sanitize  the same tests built with ASan and UBSan, in build-asan/
#   scripts/test.sh --software  every test with the software extended arithmetic, in build-software/
#   scripts/test.sh --clang     the window-free core and its tests built with clang at -O2, in build-clang/
#   scripts/test.sh --aarch64 [--no-window]
#                               everything but the benchmarks cross-built for 64-bit ARM and run
#                               under qemu, in build-aarch64/ (scripts/aarch64.sh)
#   scripts/test.sh --windows [--no-window]
#                               everything but the benchmarks cross-built for 64-bit Windows and
#                               run under Wine, in build-windows/ (scripts/windows-test.sh)
#   scripts/test.sh --web       the window-free core, the driver and their tests compiled to
#                               WebAssembly and run under node, in build-web/ (scripts/web.sh);
#                               the driver compared with this machine's over generated requests;
#                               then the page's browser tests (tests/web/run.sh) when present
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--web" ]; then
    scripts/web.sh
    ctest --test-dir build-web --output-on-failure --no-tests=error -j "$(nproc)"
    scripts/compare-drivers.sh --generated 20000 web node build-web/bin/borvanto-calc.js
    if [ -f tests/web/run.sh ]; then
        bash tests/web/run.sh
    fi
    exit 0
fi
if [ "${1:-}" = "--aarch64" ]; then
    exec scripts/aarch64.sh "${@:2}"
fi
if [ "${1:-}" = "--windows" ]; then
    exec scripts/windows-test.sh "${@:2}"
fi
scripts/setup.sh

case "${1:-}" in
    "") profile=release dir=build ;;
    --sanitize) profile=sanitize dir=build-asan ;;
    --software) profile=software dir=build-software ;;
    --clang)
        scripts/setup.sh clang
        profile=clang dir=build-clang
        ;;
    *)
        echo "scripts/test.sh: unknown option '$1'" >&2
        exit 2
        ;;
esac
scripts/build.sh "$profile"
# Qt tests fall back to the offscreen platform when no display is set. A
# build that holds no test is a failure, not a pass.
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$(nproc)"
