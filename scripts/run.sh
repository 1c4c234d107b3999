#!/usr/bin/env bash
# Sets up, builds and starts the desktop program. It shares build/ with
# scripts/test.sh, configured alike, and builds only the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh release borvanto
exec build/src/window/borvanto "$@"
