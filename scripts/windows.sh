#!/usr/bin/env bash
# Cross-builds the program, borvanto-calc and the tests (all but the
# benchmarks) for 64-bit Windows with MinGW-w64 into build-windows/; every
# program lands in build-windows/bin/ beside the DLLs it loads.
#   scripts/windows.sh              Qt 6 and GoogleTest for Windows from Debian's
#                                   sources (cached outside the clone), then the build
#   scripts/windows.sh --package    also build-windows/borvanto-<version>-x64.msi and
#                                   build-windows/borvanto-<version>-windows-x64.zip
#   scripts/windows.sh --no-window  the window-free core, driver and tests only (no Qt)
# scripts/test.sh --windows runs the tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

profile=windows
package=0
case "${1:-}" in
    "") ;;
    --package) package=1 ;;
    --no-window) profile=windows-core ;;
    *)
        echo "scripts/windows.sh: unknown option '$1'" >&2
        exit 2
        ;;
esac
scripts/setup.sh --windows
scripts/build.sh "$profile"
if [ "$package" = 1 ]; then
    scripts/windows-package.sh
fi
