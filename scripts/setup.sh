#!/usr/bin/env bash
# Installs from Debian's packages what building, testing and running need,
# when it is missing, plus any packages named as arguments. Safe to run again.
#   scripts/setup.sh [--aarch64 | --windows | --web | --libreoffice] [PACKAGE...]
# Prints one line naming what it installs, then only errors; a failed install
# stops with apt's error. While another apt holds the package manager's lock
# (the automatic updates of a machine just booted), it says so and waits
# (apt_get in scripts/lib.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-qpa-plugins libgl-dev
    nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth locales
    # The window manager on Xvfb for the list's benchmarks on a real X server
    # (bench/startup/bench-list.sh).
    openbox
    # xclip reads the primary selection back as another program gets it.
    xclip
    # The C library's messages in German, for the system's reason in the
    # programs' German error lines.
    libc-l10n
    # The window's faces, resolved by name: DejaVu Sans for the proportional
    # face, Liberation Mono for the fixed one.
    fonts-dejavu-core fonts-liberation
    # Qt's own texts (context menus, standard buttons) in German.
    qt6-translations-l10n
    # The software extended arithmetic, and the comparison with the x87 unit.
    libmpfr-dev
    # SHA-256 of the records' integrity mark.
    nettle-dev
    # pdftotext and pdffonts, which read the printed records back; python3
    # runs that check.
    poppler-utils python3
)
# The cross build for 64-bit ARM: Debian's cross compiler, qemu, and the arm64
# libraries installed beside the native ones.
if [ "${1:-}" = "--aarch64" ]; then
    shift
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        apt_wait || true
        as_root dpkg --add-architecture arm64
    fi
    packages+=(g++-aarch64-linux-gnu qemu-user jq
               libmpfr-dev:arm64 libgmp-dev:arm64 nettle-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64)
fi
# The cross build for 64-bit Windows: MinGW-w64 (posix threads), what Qt's
# build from Debian's source needs (dpkg-source, patch for our fixes, the
# Debian keyring of the deb-src entry), GoogleTest's sources, Wine and a
# virtual display to run the programs and tests, wixl for the installer, zip
# for the portable archive.
if [ "${1:-}" = "--windows" ]; then
    shift
    packages+=(g++-mingw-w64-x86-64-posix dpkg-dev patch debian-archive-keyring googletest
               wine wine64 xvfb xauth wixl zip jq)
fi
# The WebAssembly build: Emscripten and binaryen; node to run the driver and
# the tests (Debian's, unless a node is already on the PATH); what building
# MPFR and Nettle from Debian's source needs (dpkg-source, the Debian keyring
# of the deb-src entry, make); GoogleTest's sources; jq for the driver comparison;
# esbuild, which bundles the page's modules into its one inline script;
# the browsers and their drivers for the page's tests; WebKitGTK's
# MiniBrowser and WebKitWebDriver, run under Xvfb, for WebKit in the page's
# tests and paste benchmark, with locales' sources, from which the German
# locale is compiled that WebKitGTK takes its language from; python3 to
# serve the page; poppler-utils (pdftotext, pdftoppm) to read and look at
# the record as the page prints it.
if [ "${1:-}" = "--web" ]; then
    shift
    packages+=(emscripten binaryen dpkg-dev debian-archive-keyring make googletest jq esbuild
               chromium chromium-driver firefox-esr
               libwebkit2gtk-4.1-0 webkit2gtk-driver xvfb locales python3 poppler-utils)
    # Whichever node the machine's apt sources offer (Debian's 18 or newer);
    # the browser tests install their packages with npm.
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
fi
# LibreOffice Calc without its window, which reads the exported values back
# as a German spreadsheet user's Calc would; about 300 MB, so only for the
# stage that runs that check.
if [ "${1:-}" = "--libreoffice" ]; then
    shift
    packages+=(libreoffice-calc-nogui locales)
fi
packages+=("$@")

# One at a time: scripts run at the same time (CI's lanes) each call this.
exec 8>"$setup_lock"
flock 8

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing from Debian: ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { apt_get update -qq &&
    apt_get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}"; } \
    >"$log" 2>&1; then
    # apt's own error lines; the whole log when it wrote none.
    grep -E '^(E|Err):' "$log" >&2 || cat "$log" >&2
    echo "setup: installing failed" >&2
    exit 1
fi
