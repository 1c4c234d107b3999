#!/usr/bin/env bash
# Builds Nettle's libnettle for WebAssembly (wasm32, Emscripten) from
# Debian's own nettle source, for the records' SHA-256 in the page and the
# WebAssembly driver, and prints the prefix it is installed in. Only the
# symmetric half is built: the public-key half (libhogweed) would need GMP,
# and the digest needs neither it nor assembler code. The build is cached
# outside the clone, keyed by the source version, the options and the
# compiler; only a finished install is renamed into place, so an interrupted
# build is never taken as complete.
#   scripts/web-nettle.sh        prints the prefix, building Nettle first if needed
#   scripts/web-nettle.sh --key  prints the cache key only
# The cache's root is $BORVANTO_CACHE, else $XDG_CACHE_HOME/borvanto, else
# ~/.cache/borvanto. The build's own output goes to stderr and to logs.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
emscripten_env

deb_src_ensure
nettle_version=$(newest_source nettle)
[ -n "$nettle_version" ] || fail "apt knows no source of nettle"

# A static library only, in portable C (no assembler, so no fat binary that
# picks it at run time); no public-key algorithms, no OpenSSL glue for the
# benchmark program, no manual.
options=(--host=wasm32-unknown-emscripten --disable-shared --enable-static
    --disable-assembler --disable-fat --disable-public-key --disable-openssl
    --disable-documentation)
# The key: the source version, the compiler, and this script's own text,
# which holds the options.
key=$({
    printf '%s\n' "$nettle_version"
    emcc --version | sed -n 1p
    cat scripts/web-nettle.sh
} | cache_key)
if cache_answer "${1:-}" nettle "$nettle_version" wasm32 "$key"; then
    exit 0
fi
started=$SECONDS
(
    cd "$work"
    # apt checked the files against the signed release; dpkg-source has no
    # keyring of the uploaders, hence --no-check.
    # apt-get source takes none of apt's locks, so it needs no apt_get wait.
    { apt-get source --download-only nettle="$nettle_version" &&
        dpkg-source --no-check -x ./nettle_*.dsc nettle; } >source.log 2>&1 || {
        cat source.log >&2
        fail "could not fetch and unpack nettle $nettle_version"
    }
)
mkdir -p "$work/build"
(
    cd "$work/build"
    # Nettle's configure adds debugging information, which names the build's
    # folder: named without the cache's path, the library is the same, byte
    # for byte, whichever cache it is built in.
    emconfigure ../nettle/configure --prefix="$prefix.partial" "${options[@]}" \
        CFLAGS="-O2 -ffile-prefix-map=$work/=" >configure.log 2>&1
) || {
    tail -n 40 "$work/build/configure.log" >&2
    fail "configuring Nettle failed; the whole log is $work/build/configure.log"
}
# The top folder's own targets alone (install-here): the library, its
# headers and nettle.pc; Nettle's tools, tests and examples are not needed.
make -C "$work/build" -j "$(nproc)" install-here >"$work/build/build.log" 2>&1 || {
    grep -E -m 20 'error' "$work/build/build.log" >&2 || tail -n 40 "$work/build/build.log" >&2
    fail "building Nettle failed; the whole log is $work/build/build.log"
}
# nettle.pc names the folder installed into, which is renamed into place.
sed -i "s|^prefix=.*|prefix=$prefix|" "$prefix.partial/lib/pkgconfig/nettle.pc"
echo "web-nettle: Nettle $nettle_version for WebAssembly built in $((SECONDS - started)) s" >&2
cache_done "nettle $nettle_version ${options[*]}"
