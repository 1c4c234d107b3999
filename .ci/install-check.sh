#!/usr/bin/env bash
# Installs the package into a fresh Debian 12 root the way a user does
# (apt-get install ./borvanto_*.deb) and checks that it works there:
# borvanto-calc answers a calculation, borvanto starts on the offscreen
# platform, shows its window and quits on its own, the manual pages, desktop
# entry, metainfo and icons are in place. Then removes it again.
#   .ci/install-check.sh [ROOT]
# ROOT: an existing Debian 12 root (debootstrap'ed, the fresh-machine stage's);
# the package and everything apt pulls in for it are purged afterwards, so the
# root is left as it was. Without ROOT a minbase bookworm root is made in a
# temporary folder from the mirror this machine's apt uses, and deleted after
# (KEEP_ROOT=1 keeps it). The package is the one borvanto_*.deb in the top
# folder (scripts/package.sh makes it).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

debs=(borvanto_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "need exactly one borvanto_*.deb here (scripts/package.sh makes it)"
fi
deb="${debs[0]}"

root="${1:-}"
made_root=""
cleanup() {
    root_unmount
    if [ -n "$made_root" ] && [ "${KEEP_ROOT:-0}" != 1 ]; then
        rm -rf --one-file-system "$made_root"
    elif [ -n "$made_root" ]; then
        echo "install-check: root kept in $made_root"
    fi
}
trap cleanup EXIT

if [ -z "$root" ]; then
    made_root="$(mktemp -d /var/tmp/borvanto-root.XXXXXX)"
    chmod 755 "$made_root"  # apt's download user must reach into it
    root="$made_root"
    step "a fresh root"
    make_root "$root" "$root.debootstrap.log"
    rm -f "$root.debootstrap.log"  # kept only when debootstrap fails
fi
[ -x "$root/usr/bin/apt-get" ] || fail "$root is not a Debian root"

root_mount "$root"
[ -s "$root/etc/resolv.conf" ] || cp /etc/resolv.conf "$root/etc/resolv.conf"
# Every command in the root with apt asking no questions.
root_run() { in_root "$root" DEBIAN_FRONTEND=noninteractive "$@"; }

# shellcheck disable=SC2016 # dpkg-query's fields, not the shell's
installed() { root_run dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | awk '/^ii/ { print $2 }' | sort; }
was_installed=$(installed)

step "apt-get install ./$deb"
install -m 644 "$deb" "$root/tmp/$deb"
apt_get --root "$root" update -qq
# Without recommends: what the package declares must be enough.
apt_get --root "$root" install -y -qq --no-install-recommends "/tmp/$deb" >/dev/null
rm -f "$root/tmp/$deb"

step "borvanto-calc answers"
calc_answers root_run borvanto-calc || exit 1
root_run borvanto-calc --version
root_run borvanto --version

step "borvanto shows its window on the offscreen platform and quits"
# --quit-after-start quits once the window has been painted; a program that
# never showed it would run into the time limit.
root_run sh -c 'mkdir -p -m 700 /tmp/borvanto-runtime &&
    XDG_RUNTIME_DIR=/tmp/borvanto-runtime QT_QPA_PLATFORM=offscreen timeout 60 borvanto --quit-after-start'
rm -rf "$root/tmp/borvanto-runtime"

step "files in place"
for f in /usr/share/man/man1/borvanto.1.gz /usr/share/man/man1/borvanto-calc.1.gz \
    /usr/share/applications/example.qarvel.borvanto.desktop \
    /usr/share/metainfo/example.qarvel.borvanto.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/borvanto.svg \
    /usr/share/icons/hicolor/32x32/apps/borvanto.png /usr/share/doc/borvanto/copyright; do
    [ -s "$root$f" ] || fail "$f missing"
done

step "apt-get purge borvanto, and what it pulled in"
apt_get --root "$root" purge -y -qq borvanto >/dev/null
apt_get --root "$root" autoremove --purge -y -qq >/dev/null
if root_run sh -c 'command -v borvanto || command -v borvanto-calc'; then
    fail "a program is left after removal"
fi
left=$(comm -13 <(echo "$was_installed") <(installed))
[ -z "$left" ] || fail "packages left after removal: $left"
step "install check passed"
