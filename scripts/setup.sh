#!/usr/bin/env bash
# Installs from Debian's packages what building, testing and running need,
# when it is missing, plus any packages named as arguments. Safe to run again.
# Prints one line naming what it installs, then only errors; a failed install
# stops with apt's error.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-qpa-plugins libgl-dev
    nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth locales
    # The window's faces, resolved by name: DejaVu Sans for the proportional
    # face, Liberation Mono for the fixed one.
    fonts-dejavu-core fonts-liberation
    # Qt's own texts (context menus, standard buttons) in German.
    qt6-translations-l10n
    # The software extended arithmetic, and the comparison with the x87 unit.
    libmpfr-dev
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing from Debian: ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${sudo[@]}" apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
        -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    # apt's own error lines; the whole log when it wrote none.
    grep -E '^(E|Err):' "$log" >&2 || cat "$log" >&2
    echo "setup: installing failed" >&2
    exit 1
fi
