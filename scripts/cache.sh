# Sourced by the scripts that build a library into the cache outside the
# clone (Qt and GoogleTest for Windows, MPFR for WebAssembly):
#   cache_claim NAME VERSION PLATFORM < KEY-MATERIAL
# The key is a digest of what is read (version, options, compiler). Sets
# prefix (where the finished build lives) and work (an empty folder to build
# in). A second run for the same key waits for the first and takes its
# result rather than starting over in the same folders; a finished build is
# printed and ends the calling script. Install into "$prefix.partial", then
# cache_done: only a complete build is renamed into place.
cache_claim() {
    local key
    key=$(sha256sum | cut -c1-16)
    local cache=${BORVANTO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/borvanto}
    prefix=$cache/$1-$2-$3-$key
    mkdir -p "$cache"
    exec 9>"$cache/$1-$3-$key.lock"
    flock 9
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi
    work=$cache/$1-$3-build-$key
    rm -rf "$work" "$prefix.partial"
    mkdir -p "$work"
}

# cache_done NOTE: marks the build complete, renames it into place and
# prints its prefix.
cache_done() {
    echo "$1" >"$prefix.partial/.complete"
    mv "$prefix.partial" "$prefix"
    rm -rf "$work"
    echo "$prefix"
}
