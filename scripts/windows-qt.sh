#!/usr/bin/env bash
# Builds Qt 6 for 64-bit Windows (MinGW-w64) from Debian's own qt6-base
# source, the same version as the host tools of qt6-base-dev, and prints the
# prefix it is installed in. The build is cached outside the clone, under
# the source's version and a key made of the configure options, the
# toolchain file, our patches and the compiler, so a second run reuses it;
# only a finished install is ever renamed into place, so an interrupted build
# is never taken as complete.
#   scripts/windows-qt.sh        prints the prefix, building Qt first if needed
#   scripts/windows-qt.sh --key  prints the cache key only
# The cache's root is $BORVANTO_CACHE, else $XDG_CACHE_HOME/borvanto, else
# ~/.cache/borvanto. The build's own output goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
repo=$PWD

# Only the modules the project uses (Core, Gui, Widgets, PrintSupport for the
# record, Test, Network for the exit test); the windows and offscreen platform
# plugins. direct2d stays on: the windows plugin's DirectWrite font database
# is built only with it.
# Debian's source has no wintab, so tablet events are off; the offscreen
# plugin needs FreeType, bundled, as are the other third-party libraries.
options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_sql_sqlite=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
    -DFEATURE_direct2d=ON
)
# Our fixes to Debian's source, applied in order.
patches=(scripts/qt-patches/*.patch)
key=$({
    printf '%s\n' "${options[@]}"
    cat cmake/x86_64-w64-mingw32.cmake "${patches[@]}"
    x86_64-w64-mingw32-g++-posix --version | sed -n 1p
} | cache_key)
if [ "${1:-}" = --key ]; then
    echo "$key"
    exit 0
fi

deb_src_ensure
# The source version must match the host tools (moc, rcc, uic) exactly.
# The host's own architecture: the ARM build installs qt6-base-dev:arm64 beside it.
host_version=$(dpkg-query -W -f='${Version}' "qt6-base-dev:$(dpkg --print-architecture)")
source_version=$(newest_source qt6-base)
[ -n "$source_version" ] || fail "apt knows no source of qt6-base"
[ "$host_version" = "$source_version" ] ||
    fail "qt6-base-dev is $host_version but the source is $source_version"

if cache_ready qt "$source_version" mingw64 "$key"; then
    echo "$prefix"
    exit 0
fi
(
    cd "$work"
    # apt checked the files against the signed release; dpkg-source has no
    # keyring of the uploaders, hence --no-check.
    # apt-get source takes none of apt's locks, so it needs no apt_get wait.
    { apt-get source --download-only qt6-base="$source_version" &&
        dpkg-source --no-check -x ./qt6-base_*.dsc source; } >source.log 2>&1 || {
        cat source.log >&2
        fail "could not fetch and unpack the source of qt6-base $source_version"
    }
)
for p in "${patches[@]}"; do
    patch -s -p1 -d "$work/source" <"$p"
done
started=$SECONDS
cmake -G Ninja -S "$work/source" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/x86_64-w64-mingw32.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$prefix.partial" "${options[@]}" >"$work/configure.log" 2>&1 || {
    tail -n 40 "$work/configure.log" >&2
    fail "configuring Qt failed; the whole log is $work/configure.log"
}
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 || {
    grep -E -m 20 'error|Error' "$work/build.log" >&2 || tail -n 40 "$work/build.log" >&2
    fail "building Qt failed; the whole log is $work/build.log"
}
cmake --install "$work/build" >"$work/install.log" 2>&1
echo "windows-qt: Qt $source_version for Windows built in $((SECONDS - started)) s" >&2
cache_done "$source_version ${options[*]}"
