#!/usr/bin/env bash
# Cross-builds the program, borvanto-calc and the tests (all but the
# benchmarks) for 64-bit ARM Linux into build-aarch64/ and runs them under
# qemu-aarch64; then feeds the driver's case table to the ARM driver and to
# the x86-64 driver and requires the same response lines from both.
#   scripts/aarch64.sh              everything, the window tests offscreen
#   scripts/aarch64.sh --no-window  the window-free core, driver and tests only
set -euo pipefail
cd "$(dirname "$0")/.."

profile=aarch64
packages=(qt6-base-dev:arm64 qt6-qpa-plugins:arm64 libgl-dev:arm64)
if [ "${1:-}" = "--no-window" ]; then
    profile=aarch64-core
    packages=()
fi
scripts/setup.sh --aarch64 "${packages[@]}"

dir=build-aarch64
scripts/build.sh "$profile"
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j "$(nproc)"

# The same requests to the ARM and the x86-64 driver, every response line
# compared whole.
scripts/compare-drivers.sh aarch64 qemu-aarch64 "$dir/tools/borvanto-calc"
