#!/usr/bin/env bash
# The x87 unit against the software emulation of the extended arithmetic
# alone: builds the differential test into build/ and runs it (more than ten
# million operations, each compared in result bits and raised errors). The
# test suite runs it too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release DifferentialTest
build/tests/differential/DifferentialTest
