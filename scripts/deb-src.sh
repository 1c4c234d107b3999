#!/usr/bin/env bash
# Makes sure apt can fetch Debian's source packages: adds a deb-src entry of
# our own, made from the mirror that this machine's apt sources already name
# (scripts/debian-mirror.sh), when there is none yet. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

src_list=/etc/apt/sources.list.d/borvanto-deb-src.sources
[ ! -f "$src_list" ] || exit 0
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
mirror=$(bash scripts/debian-mirror.sh) || {
    echo "deb-src: no Debian bookworm mirror in this machine's apt sources" >&2
    exit 1
}
printf '%s\n' "Types: deb-src" "URIs: $mirror" "Suites: bookworm" "Components: main" \
    "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
    "${sudo[@]}" tee "$src_list" >/dev/null
# Under the set-up lock, so that no other apt of ours runs meanwhile.
exec 8>"${TMPDIR:-/tmp}/borvanto-setup-$(id -u).lock"
flock 8
"${sudo[@]}" apt-get update -qq >&2
