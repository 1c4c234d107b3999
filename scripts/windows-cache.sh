# Sourced by the scripts that build a library for Windows into the cache:
#   windows_cache_claim NAME VERSION < KEY-MATERIAL
# The key is a digest of what is read (options, toolchain, compiler, fixes).
# Sets prefix (where the finished build lives) and work (an empty folder to
# build in). A second run for the same key waits for the first and takes its
# result, rather than starting over in the same folders; a finished build is
# printed and ends the calling script. Install into "$prefix.partial", then
# windows_cache_done: only a complete build is renamed into place.
windows_cache_claim() {
    local key
    key=$(sha256sum | cut -c1-16)
    local cache=${BORVANTO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/borvanto}
    prefix=$cache/$1-$2-mingw64-$key
    mkdir -p "$cache"
    exec 9>"$cache/$1-$key.lock"
    flock 9
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi
    work=$cache/$1-build-$key
    rm -rf "$work" "$prefix.partial"
    mkdir -p "$work"
}

# windows_cache_done NOTE: marks the build complete, renames it into place
# and prints its prefix.
windows_cache_done() {
    echo "$1" >"$prefix.partial/.complete"
    mv "$prefix.partial" "$prefix"
    rm -rf "$work"
    echo "$prefix"
}
