#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite.
#   scripts/test.sh             release build (-O2, NDEBUG), every test, in build/
#   scripts/test.sh --sanitize  the same tests built with ASan and UBSan, in build-asan/
#   scripts/test.sh --software  every test with the software extended arithmetic, in build-software/
#   scripts/test.sh --clang     the window-free core and its tests built with clang at -O2, in build-clang/
#   scripts/test.sh --aarch64 [--no-window]
#                               everything but the benchmarks cross-built for 64-bit ARM and run
#                               under qemu, in build-aarch64/; the driver compared with this
#                               machine's; --no-window: the window-free core, driver and tests only
#   scripts/test.sh --windows [--no-window]
#                               everything but the benchmarks cross-built for 64-bit Windows and
#                               run under Wine, in build-windows/; every test case skipped under
#                               Wine listed; the driver compared with this machine's
#   scripts/test.sh --web       the window-free core, the driver and their tests compiled to
#                               WebAssembly and run under node, in build-web/ (scripts/web.sh);
#                               the driver compared with this machine's over generated requests;
#                               then the page's browser tests (tests/web/run.sh) when present
# Each build is one of scripts/build.sh, which names its options.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

# on_this_machine PROFILE DIR [PACKAGE...]: the suite of a build that runs
# here. Qt tests fall back to the offscreen platform when no display is set.
on_this_machine() {
    scripts/setup.sh "${@:3}"
    scripts/build.sh "$1"
    run_tests "$2"
}

# on_arm [--no-window]: every test under qemu-aarch64, then the driver's case
# table to the ARM and the x86-64 driver, every response line compared whole.
on_arm() {
    local profile=aarch64 packages=(qt6-base-dev:arm64 qt6-qpa-plugins:arm64 libgl-dev:arm64)
    if [ "${1:-}" = --no-window ]; then
        profile=aarch64-core
        packages=()
    fi
    scripts/setup.sh --aarch64 "${packages[@]}"
    scripts/build.sh "$profile"
    run_tests build-aarch64
    scripts/compare-drivers.sh aarch64 qemu-aarch64 build-aarch64/tools/borvanto-calc
}

# on_wine [--no-window]: every test under Wine, in the build's own Wine
# prefix (build-windows/wine), in one Wine session kept for the whole run,
# with a virtual display of its own; then the driver's case table to the
# Windows and the Linux driver.
on_wine() {
    local profile=windows dir=build-windows status=0 started number skipped
    local wine_run=build-windows/wine-run.sh log=build-windows/ctest-wine.log
    case "${1:-}" in
        "") ;;
        --no-window) profile=windows-core ;;
        *)
            echo "scripts/test.sh: unknown option '$1'" >&2
            exit 2
            ;;
    esac
    scripts/setup.sh --windows
    scripts/build.sh "$profile"

    trap wine_session_end EXIT
    wine_session_start "$wine_run"
    # The Windows faces the window asks for, named to the Debian faces that stand
    # in for them (the prefix has none of Windows' own).
    "$wine_run" regedit /S "$("$wine_run" winepath -w tests/gui/wine-fonts.reg)"
    started=$SECONDS
    # Every test's whole output goes to the log, so that its skipped cases can
    # be listed; the console gets the results, and the output of a failure.
    ctest --test-dir "$dir" --no-tests=error -j "$(nproc)" -V --output-log "$PWD/$log" \
        >/dev/null || status=$?
    awk '/^ *[0-9]+\/[0-9]+ Test +#/ { name = $0; getline result; print name result }' "$log"
    while read -r number; do
        echo "--- output of test $number"
        grep "^$number: " "$log" | tail -n 80
    done < <(sed -n 's/^[[:space:]]*\([0-9]*\) - .*(\(Failed\|Timeout\|.*Exception\|Not Run\))$/\1/p' "$log")
    grep -E '^[0-9]+% tests passed' "$log"
    echo "windows-test: the suite ran under $("$wine_run" --version) in $((SECONDS - started)) s"

    # The cases a test binary skipped under Wine, with their reasons: GoogleTest
    # writes the reason on the line after "Skipped", QtTest on the SKIP line.
    skipped=$(awk '/^[0-9]+: .*: Skipped$/ { getline reason; sub(/^[0-9]+: /, "", reason) }
        /^[0-9]+: \[  SKIPPED \] [^ ]+ \(/ { print "    " $5 ": " reason }
        /^[0-9]+: SKIP   : / { sub(/^[0-9]+: SKIP   : /, ""); print "    " $0 }' "$log")
    [ -z "$skipped" ] || printf 'windows-test: skipped under Wine:\n%s\n' "$skipped"
    [ "$status" = 0 ] || return "$status"

    scripts/compare-drivers.sh windows "$wine_run" "$dir/bin/borvanto-calc.exe"
}

# in_node: the WebAssembly build's tests under node, the driver compared over
# the case table and 20,000 generated requests, then the page in the browsers.
in_node() {
    scripts/web.sh
    run_tests build-web
    scripts/compare-drivers.sh --generated 20000 web node build-web/bin/borvanto-calc.js
    if [ -f tests/web/run.sh ]; then
        bash tests/web/run.sh
    fi
}

case "${1:-}" in
    "") on_this_machine release build ;;
    --sanitize) on_this_machine sanitize build-asan ;;
    --software) on_this_machine software build-software ;;
    --clang) on_this_machine clang build-clang clang ;;
    --aarch64) on_arm "${@:2}" ;;
    --windows) on_wine "${@:2}" ;;
    --web) in_node ;;
    *)
        echo "scripts/test.sh: unknown option '$1'" >&2
        exit 2
        ;;
esac
