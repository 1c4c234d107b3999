#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan) and runs each for a
# bounded time.
#   scripts/fuzz.sh [SECONDS]                each target SECONDS (default 30):
#                                            numbers, calculations, records,
#                                            driver
#   scripts/fuzz.sh --long-inputs [SECONDS]  the number readers on texts of
#                                            about 1 MiB (default 300)
# Exits non-zero when a fuzzer finds a crash, a property violation, a
# sanitizer report, a leak or an input that takes too long; the input is kept
# in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
long=0
if [ "${1:-}" = "--long-inputs" ]; then
    long=1
    shift
fi
seconds="${1:-$([ "$long" = 1 ] && echo 300 || echo 30)}"
dir=build-fuzz

# Debian's clang, then libFuzzer and the sanitizer run-times of that clang's
# own version (libclang-rt-N-dev), besides what every build needs.
scripts/setup.sh clang
clang_major=$(clang++ -dumpversion | cut -d. -f1)
scripts/setup.sh "libclang-rt-$clang_major-dev"

scripts/build.sh fuzz borvanto-fuzz-numbers borvanto-fuzz-numbers-long \
    borvanto-fuzz-calculations borvanto-fuzz-records borvanto-fuzz-driver
# The comparison of the x87 unit with the software emulation exists on x86 only.
# (grep reads all of the list: a grep that stopped early could break the pipe.)
if cmake --build "$dir" --target help | grep 'borvanto-fuzz-extended:' >/dev/null; then
    cmake --build "$dir" --target borvanto-fuzz-extended -j "$(nproc)"
fi
mkdir -p "$dir/artifacts"

# run TARGET CORPUS SEEDS [OPTIONS...]: new inputs go to the build
# directory's CORPUS; the seeds in the repository (none: "") stay as they are.
run() {
    local target="$1" name="$2" seeds=()
    local corpus="$dir/corpus-$name"
    [ -z "$3" ] || seeds=("$3")
    shift 3
    mkdir -p "$corpus"
    echo "== $name: ${seconds}s"
    "$dir/fuzz/borvanto-fuzz-$target" "$corpus" "${seeds[@]}" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$dir/artifacts/" -print_final_stats=1 "$@"
}

if [ "$long" = 1 ]; then
    # Every input becomes a text of about 1 MiB (a head, a piece repeated,
    # a tail), so this runs only a few inputs a second.
    run numbers-long numbers-long fuzz/corpus
    exit 0
fi

run numbers numbers fuzz/corpus
run calculations calculations fuzz/corpus-calculations
run records records fuzz/corpus-records
run driver driver fuzz/corpus-driver
# The x87 unit against the software emulation, where both exist (x86).
if [ -x "$dir/fuzz/borvanto-fuzz-extended" ]; then
    run extended extended ""
fi
