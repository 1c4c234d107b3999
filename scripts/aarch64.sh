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

# The same requests to both drivers, every response line compared whole.
# The native driver is the release build's.
native=build
scripts/build.sh release borvanto-calc
requests=$(mktemp)
trap 'rm -f "$requests" "$requests".*' EXIT
jq -c .request tests/driver/cases.jsonl >"$requests"
"$native/tools/borvanto-calc" <"$requests" >"$requests.x86-64"
qemu-aarch64 "$dir/tools/borvanto-calc" <"$requests" >"$requests.aarch64"
if ! diff -u "$requests.x86-64" "$requests.aarch64"; then
    echo "aarch64: the driver's case table answers differently from x86-64" >&2
    exit 1
fi
echo "aarch64: $(wc -l <"$requests") driver cases answer as on x86-64"
