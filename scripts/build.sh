#!/usr/bin/env bash
# Configures and builds one of the project's builds, each with every option it
# relies on stated here, so that no cache left by another command can change
# what it builds or how.
#   scripts/build.sh release  [TARGET...]   build/: -O2, NDEBUG, window, tests, benchmarks
#   scripts/build.sh sanitize [TARGET...]   build-asan/: the same with ASan and UBSan
#   scripts/build.sh software [TARGET...]   build-software/: release with the software
#                                           extended arithmetic, without benchmarks
#   scripts/build.sh clang [TARGET...]      build-clang/: the window-free core and its
#                                           tests, release, compiled with clang++
#   scripts/build.sh aarch64 [TARGET...]    build-aarch64/: everything but the benchmarks,
#                                           cross-compiled for 64-bit ARM
#   scripts/build.sh aarch64-core [TARGET...]  the same without the window
#   scripts/build.sh windows [TARGET...]    build-windows/: everything but the benchmarks,
#                                           cross-compiled for 64-bit Windows with MinGW-w64
#                                           against the Qt and GoogleTest of
#                                           scripts/windows-qt.sh and scripts/windows-gtest.sh
#   scripts/build.sh windows-core [TARGET...]  the same without the window (no Qt needed)
#   scripts/build.sh web [TARGET...]        build-web/: the window-free core, the driver
#                                           (bin/borvanto-calc.js) and their tests compiled to
#                                           WebAssembly with Emscripten, with the software
#                                           extended arithmetic on the MPFR of
#                                           scripts/web-mpfr.sh and SHA-256 from the
#                                           Nettle of scripts/web-nettle.sh; tests
#                                           run under node
#   scripts/build.sh fuzz [TARGET...]       build-fuzz/: the libFuzzer targets, compiled with
#                                           clang++, ASan and UBSan (scripts/fuzz.sh)
#   scripts/build.sh package [TARGET...]    build-package/: the release program for the Debian
#                                           package, with Debian's hardening flags and installed
#                                           into /usr; no tests or benchmarks (scripts/package.sh;
#                                           needs dpkg-buildflags of dpkg-dev)
# CMakePresets.json gives an IDE the release, sanitize and clang builds with
# these same options (each in a build-preset-NAME/ of its own): an option
# changed here is changed there too.
# Without targets it builds everything the configuration holds. CMake's
# configure output goes into DIR/configure.log; its warnings are also shown.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

profile="${1:?usage: scripts/build.sh release|sanitize|software|clang|aarch64|aarch64-core|windows|windows-core|web|fuzz|package [TARGET...]}"
shift
# Options later in the list win, so a build may turn the window off.
common=(-G Ninja -DBORVANTO_WINDOW=ON -DBORVANTO_TESTS=ON -DBORVANTO_FUZZ=OFF)
# Unset, the extended arithmetic is the processor's default (the x87 unit on
# x86, the software emulation elsewhere), whatever a cache says.
processor_default=(-UBORVANTO_EXTENDED)
# What runs cmake's configure step; only the WebAssembly build needs one.
configure=()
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
    clang)
        # The flag tests depend on code generation, and clang moves
        # operations differently from GCC.
        dir=build-clang
        options=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release -DBORVANTO_SANITIZE=OFF
            -DBORVANTO_WINDOW=OFF -DBORVANTO_BENCH=OFF "${processor_default[@]}")
        ;;
    aarch64 | aarch64-core)
        dir=build-aarch64
        window=ON
        [ "$profile" = aarch64 ] || window=OFF
        options=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake"
            -DCMAKE_BUILD_TYPE=Release -DBORVANTO_SANITIZE=OFF -DBORVANTO_BENCH=OFF
            -DBORVANTO_WINDOW="$window" "${processor_default[@]}")
        ;;
    windows | windows-core)
        # The x87 unit: MinGW's long double is the x87 format, and MPFR for
        # MinGW is not in Debian. Programs and tests run under Wine.
        dir=build-windows
        window=ON
        prefixes=$(scripts/windows-gtest.sh)
        if [ "$profile" = windows ]; then
            prefixes="$(scripts/windows-qt.sh);$prefixes"
        else
            window=OFF
        fi
        # Where an earlier configure found Qt and GoogleTest is forgotten: their
        # prefixes change with their cache keys (Qt built with other modules).
        options=(-U'Qt6*_DIR' -U'GTest_DIR'
            -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/x86_64-w64-mingw32.cmake"
            -DCMAKE_PREFIX_PATH="$prefixes"
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
            -DCMAKE_BUILD_TYPE=Release -DBORVANTO_SANITIZE=OFF -DBORVANTO_BENCH=OFF
            -DBORVANTO_WINDOW="$window" -DBORVANTO_EXTENDED=x87)
        ;;
    web)
        # No x87 unit in WebAssembly. pkg-config sees only the wasm MPFR and
        # Nettle, and the search for libraries is rooted there as well as in
        # Emscripten's own. Node runs the tests, without the flags that
        # emcmake would give it and node 20 refuses. What pkg-config found is
        # forgotten, as the prefixes change with their keys.
        dir=build-web
        mpfr=$(scripts/web-mpfr.sh)
        nettle=$(scripts/web-nettle.sh)
        emscripten_env
        configure=(env PKG_CONFIG_LIBDIR="$mpfr/lib/pkgconfig:$nettle/lib/pkgconfig"
            PKG_CONFIG_PATH= emcmake)
        options=(-U'*MPFR*' -U'*NETTLE*' -DCMAKE_FIND_ROOT_PATH="$mpfr;$nettle"
            -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)"
            -DCMAKE_BUILD_TYPE=Release -DBORVANTO_SANITIZE=OFF -DBORVANTO_BENCH=OFF
            -DBORVANTO_WINDOW=OFF -DBORVANTO_EXTENDED=software)
        ;;
    fuzz)
        # Only clang ships libFuzzer; the fuzz targets bring their own
        # sanitizers, and the core's instrumentation with them.
        dir=build-fuzz
        options=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Release -DBORVANTO_SANITIZE=OFF
            -DBORVANTO_FUZZ=ON -DBORVANTO_WINDOW=OFF -DBORVANTO_TESTS=OFF -DBORVANTO_BENCH=OFF
            "${processor_default[@]}")
        ;;
    package)
        dir=build-package
        # Debian's hardening flags, as Debian's own package builds get them.
        hardened=(env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get)
        cppflags=$("${hardened[@]}" CPPFLAGS)
        cxxflags=$("${hardened[@]}" CXXFLAGS)
        ldflags=$("${hardened[@]}" LDFLAGS)
        options=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBORVANTO_SANITIZE=OFF
            -DBORVANTO_TESTS=OFF -DBORVANTO_BENCH=OFF "${processor_default[@]}"
            -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags")
        ;;
    *)
        echo "scripts/build.sh: unknown build '$profile'" >&2
        exit 2
        ;;
esac

# The configure step's whole output is kept in DIR/configure.log (what was
# found, which extended arithmetic); its warnings and errors, CMake's standard
# error, also reach the terminal or the CI log.
mkdir -p "$dir"
configure_log=$dir/configure.log
: >"$configure_log"
# shellcheck disable=SC2094 # both append to the log; neither reads it
"${configure[@]}" cmake -S . -B "$dir" "${common[@]}" "${options[@]}" 2>&1 >>"$configure_log" |
    tee -a "$configure_log" >&2 ||
    fail "configuring $dir failed; its whole output is in $configure_log"
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
