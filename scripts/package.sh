#!/usr/bin/env bash
# Builds the release program and makes the Debian package
# borvanto_<version>_<arch>.deb in the top folder.
#   scripts/package.sh
# Builds in build-package/ with Debian's hardening flags, without tests and
# benchmarks; the dependencies come from the binaries (dpkg-shlibdeps) plus the
# fonts, translations and Qt plugins the window loads at run time.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-package

# dpkg-shlibdeps (dpkg-dev) and file, which CPack uses to find the binaries.
scripts/setup.sh dpkg-dev file

# Same time stamps in the package for the same commit.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
    export SOURCE_DATE_EPOCH
fi

cxxflags="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS) \
$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)"
ldflags="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBORVANTO_WINDOW=ON -DBORVANTO_TESTS=OFF -DBORVANTO_BENCH=OFF -DBORVANTO_FUZZ=OFF \
    -DBORVANTO_SANITIZE=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$dir" -j "$(nproc)"

rm -f "$dir"/borvanto_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
rm -f borvanto_*.deb
mv "$dir"/borvanto_*.deb .
ls borvanto_*.deb
