#!/usr/bin/env bash
# Builds GoogleTest (with GoogleMock) for 64-bit Windows (MinGW-w64) from
# Debian's googletest sources in /usr/src/googletest and prints the prefix
# it is installed in. Cached beside the Windows Qt, keyed by the package's
# version, the toolchain and the compiler; only a finished install is renamed
# into place, so an interrupted build is never taken as complete.
#   scripts/windows-gtest.sh        prints the prefix, building GoogleTest first if needed
#   scripts/windows-gtest.sh --key  prints the cache key only
# The cache's root is $BORVANTO_CACHE, else $XDG_CACHE_HOME/borvanto, else
# ~/.cache/borvanto. The build's own output goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
repo=$PWD

version=$(dpkg-query -W -f='${Version}' googletest)
# Static libraries: the test programs then need no GoogleTest DLL beside them.
options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON)
key=$({
    printf '%s\n' "$version" "${options[@]}"
    cat cmake/x86_64-w64-mingw32.cmake
    x86_64-w64-mingw32-g++-posix --version | sed -n 1p
} | cache_key)
if cache_answer "${1:-}" googletest "$version" mingw64 "$key"; then
    exit 0
fi
started=$SECONDS
{
    cmake -G Ninja -S /usr/src/googletest -B "$work" \
        -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/x86_64-w64-mingw32.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix.partial" "${options[@]}" &&
        cmake --build "$work" -j "$(nproc)" &&
        cmake --install "$work"
} >"$work.log" 2>&1 || {
    tail -n 40 "$work.log" >&2
    fail "building GoogleTest failed; the whole log is $work.log"
}
echo "windows-gtest: GoogleTest $version for Windows built in $((SECONDS - started)) s" >&2
rm -f "$work.log"
cache_done "$version ${options[*]}"
