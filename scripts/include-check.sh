#!/usr/bin/env bash
# Checks that a C++ file's folder tells which build it belongs to: a file of
# the window-free builds (the core, the page's module, the driver and the tests
# and fuzzers that build without the window) includes no Qt header (<Q...>,
# <qt...>) and nothing of the window ("window/..."), and a file of the core
# nothing of a front end ("page/..." either). Lists every such include with
# its file and line, and fails. Takes no options.
#   scripts/include-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

scripts/setup.sh git
# The folders of the builds without Qt; src/window, tests/gui and
# bench/startup are the window's.
qt_free=(src/numbers src/calc src/form src/page tools
    tests/numbers tests/calc tests/list tests/driver tests/cli tests/reference tests/differential
    fuzz)
core=(src/numbers src/calc src/form)

# includes REGEX FOLDER...: prints FILE:LINE: INCLUDE for each include in the
# C++ files that git tracks under FOLDER... whose target matches REGEX.
includes() {
    local regex=$1
    shift
    git ls-files -z -- "${@/%//*.cpp}" "${@/%//*.h}" "${@/%//*.inc}" |
        xargs -0 -r grep -nHE "^[[:space:]]*#[[:space:]]*include[[:space:]]*$regex" || true
}

found=$(
    includes '<(Q|qt)' "${qt_free[@]}"
    includes '"(\.\./)*window/' "${qt_free[@]}"
    includes '"(\.\./)*page/' "${core[@]}"
)
[ -n "$found" ] || exit 0
echo "include-check: these files include what their folder's build must not:" >&2
sort -u <<<"$found" >&2
echo "(Qt and window/ only in src/window, tests/gui and bench/startup; page/ not in the core)" >&2
exit 1
