#!/usr/bin/env bash
# The x87 unit against the software emulation of the extended arithmetic:
# builds the differential test into build/ and runs it (more than ten million
# operations, each compared in result bits and raised flags).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target DifferentialTest -j "$(nproc)"
build/tests/differential/DifferentialTest
