#!/usr/bin/env bash
# Sets up, builds and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build -DBORVANTO_TESTS=OFF -DBORVANTO_BENCH=OFF
exec build/src/borvanto "$@"
