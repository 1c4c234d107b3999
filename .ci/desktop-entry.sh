#!/usr/bin/env bash
# The desktop entry as Debian's validator reads it: no errors, no hints.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh desktop-file-utils
out=$(desktop-file-validate src/resources/borvanto.desktop 2>&1) || true
if [ -n "$out" ]; then
    echo "$out" >&2
    exit 1
fi
echo "desktop entry valid"
