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

. scripts/wine-session.sh
wine_session "$wine_run"
# The Windows faces the window asks for, named to the Debian faces that stand
# in for them (the prefix has none of Windows' own).
"$wine_run" regedit /S "$("$wine_run" winepath -w tests/gui/wine-fonts.reg)"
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
