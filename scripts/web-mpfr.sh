#!/usr/bin/env bash
# Builds MPFR for WebAssembly (wasm32, Emscripten) from Debian's own mpfr4
# source, over mini-gmp from Debian's gmp source instead of the whole of GMP,
# and prints the prefix it is installed in. MPFR's results are correctly
# rounded over either, so the digits are the same; mini-gmp only saves
# building GMP. The build is cached outside the clone, keyed by the source
# versions, the options and the compiler; only a finished install is renamed
# into place, so an interrupted build is never taken as complete.
#   scripts/web-mpfr.sh        prints the prefix, building MPFR first if needed
#   scripts/web-mpfr.sh --key  prints the cache key only
# The cache's root is $BORVANTO_CACHE, else $XDG_CACHE_HOME/borvanto, else
# ~/.cache/borvanto. The build's own output goes to stderr and to logs.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
emscripten_env

deb_src_ensure
mpfr_version=$(newest_source mpfr4)
gmp_version=$(newest_source gmp)
if [ -z "$mpfr_version" ] || [ -z "$gmp_version" ]; then
    fail "apt knows no source of mpfr4 or gmp"
fi

# A static library only; no threads in the driver or the page, so no
# thread-local flags; no float128 or decimal interfaces, which we never call.
options=(--host=wasm32-unknown-emscripten --disable-shared --enable-static
    --disable-thread-safe --disable-float128 --disable-decimal-float CFLAGS=-O2)
# Programs see mini-gmp through the headers that MPFR's documentation of
# mini-gmp asks for: MPFR_USE_MINI_GMP (in mpfr.pc) before mpfr.h, the one
# type mpfr.h needs beyond what mini-gmp has, and a gmp.h for code that
# includes GMP itself, with the limb size that MPFR's configure found.
mini_gmp_addition='typedef long int gmp_randstate_t[1];'
gmp_h='/* mini-gmp, over which MPFR was built, stands in for GMP. */
#ifndef BORVANTO_MINI_GMP_H
#define BORVANTO_MINI_GMP_H
#include <mini-gmp.h>
#define GMP_NUMB_BITS @BITS@
#endif'
# The key: the source versions, the compiler, and this script's own text,
# which holds the options and what is written beside the library.
key=$({
    printf '%s\n' "$mpfr_version" "$gmp_version"
    emcc --version | sed -n 1p
    cat scripts/web-mpfr.sh
} | cache_key)
if cache_answer "${1:-}" mpfr "$mpfr_version" wasm32 "$key"; then
    exit 0
fi
started=$SECONDS
(
    cd "$work"
    # apt checked the files against the signed release; dpkg-source has no
    # keyring of the uploaders, hence --no-check.
    # apt-get source takes none of apt's locks, so it needs no apt_get wait.
    { apt-get source --download-only mpfr4="$mpfr_version" gmp="$gmp_version" &&
        dpkg-source --no-check -x ./mpfr4_*.dsc mpfr &&
        dpkg-source --no-check -x ./gmp_*.dsc gmp; } >source.log 2>&1 || {
        cat source.log >&2
        fail "could not fetch and unpack mpfr4 $mpfr_version and gmp $gmp_version"
    }
)
mkdir -p "$work/build"
(
    cd "$work/build"
    emconfigure ../mpfr/configure --prefix="$prefix.partial" \
        --with-mini-gmp="$work/gmp/mini-gmp" "${options[@]}" >configure.log 2>&1
) || {
    tail -n 40 "$work/build/configure.log" >&2
    fail "configuring MPFR failed; the whole log is $work/build/configure.log"
}
# The library alone: MPFR's tests and documentation are not needed.
{ make -C "$work/build/src" -j "$(nproc)" && make -C "$work/build/src" install; } \
    >"$work/build/build.log" 2>&1 || {
    grep -E -m 20 'error' "$work/build/build.log" >&2 || tail -n 40 "$work/build/build.log" >&2
    fail "building MPFR failed; the whole log is $work/build/build.log"
}
bits=$(grep -o -m 1 'GMP_NUMB_BITS=[0-9]*' "$work/build/src/Makefile" | cut -d= -f2)
printf '%s\n' "$mini_gmp_addition" >>"$prefix.partial/include/mini-gmp.h"
printf '%s\n' "${gmp_h/@BITS@/$bits}" >"$prefix.partial/include/gmp.h"
# MPFR's own mpfr.pc names -lgmp, which mini-gmp inside libmpfr replaces.
mkdir -p "$prefix.partial/lib/pkgconfig"
# shellcheck disable=SC2016 # ${prefix} and the like are pkg-config's
printf '%s\n' "prefix=$prefix" 'libdir=${prefix}/lib' 'includedir=${prefix}/include' '' \
    'Name: mpfr' 'Description: MPFR over mini-gmp, for WebAssembly' \
    "Version: ${mpfr_version%%-*}" 'Libs: -L${libdir} -lmpfr' 'Cflags: -I${includedir} -DMPFR_USE_MINI_GMP' \
    >"$prefix.partial/lib/pkgconfig/mpfr.pc"
echo "web-mpfr: MPFR $mpfr_version over mini-gmp for WebAssembly built in $((SECONDS - started)) s" >&2
cache_done "mpfr4 $mpfr_version gmp $gmp_version ${options[*]}"
