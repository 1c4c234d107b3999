#!/usr/bin/env bash
# Feeds the driver's case table to this machine's driver (the release
# build's) and to a cross-built one, and requires the same response lines,
# byte for byte.
#   scripts/compare-drivers.sh NAME COMMAND...   COMMAND runs the cross-built driver
set -euo pipefail
cd "$(dirname "$0")/.."
name="${1:?usage: scripts/compare-drivers.sh NAME COMMAND...}"
shift

native=build
scripts/build.sh release borvanto-calc
requests=$(mktemp)
trap 'rm -f "$requests" "$requests".*' EXIT
jq -c .request tests/driver/cases.jsonl >"$requests"
"$native/tools/borvanto-calc" <"$requests" >"$requests.native"
"$@" <"$requests" >"$requests.cross"
if ! diff -u "$requests.native" "$requests.cross"; then
    echo "$name: the driver's case table answers differently from x86-64 Linux" >&2
    exit 1
fi
echo "$name: $(wc -l <"$requests") driver cases answer as on x86-64 Linux"
