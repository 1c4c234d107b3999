#!/usr/bin/env bash
# Builds for 64-bit Windows (scripts/windows.sh) and runs every test under
# Wine: in the build's own Wine prefix (build-windows/wine), in one Wine
# session kept for the whole run, with a virtual display of its own. Then
# feeds the driver's case table to the Windows and the Linux driver and
# requires the same response lines. Lists every test case skipped under Wine.
#   scripts/windows-test.sh [--no-window]    (scripts/test.sh --windows [--no-window])
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/windows.sh "$@"

dir=build-windows
wine_run="$dir/wine-run.sh"
log="$dir/ctest-wine.log"

# The display: a Wine session begun without one shows no window later.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
cleanup() {
    "$wine_run" wineserver -k 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || { echo "windows-test: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$display_file")"

# One session for the whole run, none left from an earlier run; the prefix
# is made (or brought up to date) in it first.
"$wine_run" wineserver -k 2>/dev/null || true
"$wine_run" wineserver -w
"$wine_run" wineserver -p
"$wine_run" wineboot -i >/dev/null 2>&1
started=$SECONDS
status=0
# Every test's whole output goes to the log, so that its skipped cases can
# be listed; the console gets the results, and the output of a failure.
ctest --test-dir "$dir" --no-tests=error -j "$(nproc)" -V --output-log "$PWD/$log" \
    >/dev/null || status=$?
awk '/^ *[0-9]+\/[0-9]+ Test +#/ { name = $0; getline result; print name result }' "$log"
for number in $(sed -n 's/^[[:space:]]*\([0-9]*\) - .*(\(Failed\|Timeout\|.*Exception\|Not Run\))$/\1/p' "$log"); do
    echo "--- output of test $number"
    grep "^$number: " "$log" | tail -n 80
done
grep -E '^[0-9]+% tests passed' "$log"
echo "windows-test: the suite ran under $("$wine_run" --version) in $((SECONDS - started)) s"

# The cases a test binary skipped under Wine, with their reasons: GoogleTest
# writes the reason on the line after "Skipped", QtTest on the SKIP line.
skipped=$(awk '/^[0-9]+: .*: Skipped$/ { getline reason; sub(/^[0-9]+: /, "", reason) }
    /^[0-9]+: \[  SKIPPED \] [^ ]+ \(/ { print "    " $5 ": " reason }
    /^[0-9]+: SKIP   : / { sub(/^[0-9]+: SKIP   : /, ""); print "    " $0 }' "$log")
[ -z "$skipped" ] || printf 'windows-test: skipped under Wine:\n%s\n' "$skipped"
[ "$status" = 0 ] || exit "$status"

scripts/compare-drivers.sh windows "$wine_run" "$dir/bin/borvanto-calc.exe"
