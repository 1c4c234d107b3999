#!/usr/bin/env bash
# Feeds the driver's case table to this machine's driver (the release
# build's) and to a cross-built one, and requires the same response lines,
# byte for byte.
#   scripts/compare-drivers.sh [--generated COUNT] NAME COMMAND...
#       COMMAND runs the cross-built driver; with --generated, COUNT requests
#       of scripts/driver-requests.py (always the same ones) follow the table
set -euo pipefail
cd "$(dirname "$0")/.."
generated=0
if [ "${1:-}" = "--generated" ]; then
    generated="${2:?usage: scripts/compare-drivers.sh [--generated COUNT] NAME COMMAND...}"
    shift 2
fi
name="${1:?usage: scripts/compare-drivers.sh [--generated COUNT] NAME COMMAND...}"
shift

native=build
scripts/build.sh release borvanto-calc
requests=$(mktemp)
trap 'rm -f "$requests" "$requests".*' EXIT
jq -c .request tests/driver/cases.jsonl >"$requests"
if [ "$generated" -gt 0 ]; then
    python3 scripts/driver-requests.py 1 "$generated" >>"$requests"
fi
"$native/tools/borvanto-calc" <"$requests" >"$requests.native"
"$@" <"$requests" >"$requests.cross"
if ! diff -u "$requests.native" "$requests.cross" | head -n 40; then
    echo "$name: the driver answers differently from x86-64 Linux" >&2
    exit 1
fi
echo "$name: $(wc -l <"$requests") driver requests answer as on x86-64 Linux"
