#!/usr/bin/env bash
# Builds the release program and makes the Debian package
# borvanto_<version>_<arch>.deb in the top folder.
#   scripts/package.sh
# Builds in build-package/ (scripts/build.sh package: Debian's hardening
# flags, no tests or benchmarks); the dependencies come from the binaries
# (dpkg-shlibdeps) plus the fonts, translations and Qt plugins the window
# loads at run time.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
dir=build-package

# dpkg-buildflags and dpkg-shlibdeps (dpkg-dev), and file, which CPack uses
# to find the binaries.
scripts/setup.sh dpkg-dev file

# Same time stamps in the package for the same commit.
source_date_epoch_from_commit
export SOURCE_DATE_EPOCH
scripts/build.sh package

rm -f "$dir"/borvanto_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
rm -f borvanto_*.deb
mv "$dir"/borvanto_*.deb .
ls borvanto_*.deb
