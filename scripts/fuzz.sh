#!/usr/bin/env bash
# Builds the libFuzzer target of the number readers and the number format with
# clang (ASan and UBSan) and runs it for a bounded time.
#   scripts/fuzz.sh [SECONDS]   default 30
# Exits non-zero when the fuzzer finds a crash, a property violation, a
# sanitizer report, a leak or an input that takes too long; the input is kept
# in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
dir=build-fuzz

# Debian's clang, then libFuzzer and the sanitizer run-times of that clang's
# own version (libclang-rt-N-dev), besides what every build needs.
scripts/setup.sh clang
clang_major=$(clang++ -dumpversion | cut -d. -f1)
scripts/setup.sh "libclang-rt-$clang_major-dev"

cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release \
    -DBORVANTO_FUZZ=ON -DBORVANTO_WINDOW=OFF -DBORVANTO_TESTS=OFF -DBORVANTO_BENCH=OFF >/dev/null
cmake --build "$dir" --target borvanto-fuzz-numbers -j "$(nproc)"

# New inputs go to the build directory; the seeds in fuzz/corpus stay as they are.
mkdir -p "$dir/corpus" "$dir/artifacts"
"$dir/fuzz/borvanto-fuzz-numbers" "$dir/corpus" fuzz/corpus \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/artifacts/" -print_final_stats=1

# The x87 unit against the software emulation of the extended arithmetic.
cmake --build "$dir" --target borvanto-fuzz-extended -j "$(nproc)"
mkdir -p "$dir/corpus-extended"
"$dir/fuzz/borvanto-fuzz-extended" "$dir/corpus-extended" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/artifacts/" -print_final_stats=1
