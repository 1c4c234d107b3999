#!/usr/bin/env bash
# Checks that the project's C++ files (every *.cpp, *.h and *.inc that git
# tracks; none is vendored or generated) are as Debian's clang-format writes
# them with the repository's .clang-format. Lists the files that differ, each
# with the start of its difference, and fails; clang-format -i FILE... mends
# them.
#   scripts/format-check.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

scripts/setup.sh clang-format
# Debian's, whatever else the PATH offers: another version formats otherwise.
clang_format=/usr/bin/clang-format
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.inc')
[ ${#files[@]} -gt 0 ] || fail "git lists no C++ file"

status=0
report=$("$clang_format" --dry-run --Werror "${files[@]}" 2>&1) || status=$?
[ "$status" != 0 ] || exit 0
mapfile -t differ < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
    <<<"$report" | sort -u)
# Not a difference but clang-format itself failing (a setting it does not know).
[ ${#differ[@]} -gt 0 ] || fail "$("$clang_format" --version) failed: $report"

for f in "${differ[@]}"; do
    echo "--- $f"
    "$clang_format" "$f" | diff -u "$f" - | sed -n '3,22p' || true
done
fail "${#differ[@]} of ${#files[@]} files differ from $("$clang_format" --version):" \
    "${differ[*]}"
