#!/usr/bin/env bash
# Configures and builds one of the project's builds, each with every option it
# relies on stated here, so that no cache left by another command can change
# what it builds or how.
#   scripts/build.sh release  [TARGET...]   build/: -O2, NDEBUG, window, tests, benchmarks
#   scripts/build.sh sanitize [TARGET...]   build-asan/: the same with ASan and UBSan
#   scripts/build.sh software [TARGET...]   build-software/: release with the software
#                                           extended arithmetic, without benchmarks
# Without targets it builds everything the configuration holds.
set -euo pipefail
cd "$(dirname "$0")/.."

profile="${1:?usage: scripts/build.sh release|sanitize|software [TARGET...]}"
shift
common=(-G Ninja -DBORVANTO_WINDOW=ON -DBORVANTO_TESTS=ON -DBORVANTO_FUZZ=OFF)
# Unset, the extended arithmetic is the processor's default (the x87 unit on
# x86, the software emulation elsewhere), whatever a cache says.
processor_default=(-UBORVANTO_EXTENDED)
case "$profile" in
    release)
        dir=build
        options=(-DCMAKE_BUILD_TYPE=Release -DBORVANTO_SANITIZE=OFF -DBORVANTO_BENCH=ON
            "${processor_default[@]}")
        ;;
    sanitize)
        dir=build-asan
        options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBORVANTO_SANITIZE=ON -DBORVANTO_BENCH=OFF
            "${processor_default[@]}")
        ;;
    software)
        dir=build-software
        options=(-DCMAKE_BUILD_TYPE=Release -DBORVANTO_SANITIZE=OFF -DBORVANTO_BENCH=OFF
            -DBORVANTO_EXTENDED=software)
        ;;
    *)
        echo "scripts/build.sh: unknown build '$profile'" >&2
        exit 2
        ;;
esac

cmake -S . -B "$dir" "${common[@]}" "${options[@]}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
