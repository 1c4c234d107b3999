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
start=$SECONDS
step() { echo "== $* ($((SECONDS - start)) s)"; }

debs=(borvanto_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "install-check: need exactly one borvanto_*.deb here (scripts/package.sh makes it)" >&2
    exit 1
fi
deb="${debs[0]}"

root="${1:-}"
made_root=""
mounted=()
log="$(mktemp)"
cleanup() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}" || true
    done
    if [ -n "$made_root" ] && [ "${KEEP_ROOT:-0}" != 1 ]; then
        rm -rf --one-file-system "$made_root"
    elif [ -n "$made_root" ]; then
        echo "install-check: root kept in $made_root"
    fi
    rm -f "$log"
}
trap cleanup EXIT

if [ -z "$root" ]; then
    mirror=$(bash scripts/debian-mirror.sh) || {
        echo "install-check: no Debian mirror found in this machine's apt sources" >&2
        exit 1
    }
    made_root="$(mktemp -d /var/tmp/borvanto-root.XXXXXX)"
    chmod 755 "$made_root"  # apt's download user must reach into it
    root="$made_root"
    step "debootstrap --variant=minbase bookworm from $mirror"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$log" 2>&1 || {
        tail -n 30 "$log" >&2
        exit 1
    }
fi
if [ ! -x "$root/usr/bin/apt-get" ]; then
    echo "install-check: $root is not a Debian root" >&2
    exit 1
fi

for m in proc sys dev dev/pts; do
    mkdir -p "$root/$m"
    case $m in
        proc) mount -t proc proc "$root/proc" ;;
        sys) mount -t sysfs sysfs "$root/sys" ;;
        dev) mount --bind /dev "$root/dev" ;;
        dev/pts) mount -t devpts devpts "$root/dev/pts" -o newinstance,ptmxmode=0666 ;;
    esac
    mounted+=("$root/$m")
done
[ -s "$root/etc/resolv.conf" ] || cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

installed() { in_root dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | awk '/^ii/ { print $2 }' | sort; }
was_installed=$(installed)

step "apt-get install ./$deb"
install -m 644 "$deb" "$root/tmp/$deb"
in_root apt-get update -qq
# Without recommends: what the package declares must be enough.
in_root sh -c "cd /tmp && apt-get install -y -qq --no-install-recommends ./$deb" >/dev/null
rm -f "$root/tmp/$deb"

step "borvanto-calc answers"
answer=$(echo '{"op":"CalculateDeviation","items":["1.5","2.5","3.5"],"decimalPoint":","}' |
    in_root borvanto-calc)
expected='{"error":null,"lines":["Mittelwert: 2,5","Standardabweichung: 1"]}'
if [ "$answer" != "$expected" ]; then
    echo "install-check: borvanto-calc answered: $answer" >&2
    echo "                         expected: $expected" >&2
    exit 1
fi
in_root borvanto-calc --version
in_root borvanto --version

step "borvanto shows its window on the offscreen platform and quits"
# --quit-after-start quits once the window has been painted; a program that
# never showed it would run into the time limit.
in_root sh -c 'mkdir -p -m 700 /tmp/borvanto-runtime &&
    XDG_RUNTIME_DIR=/tmp/borvanto-runtime QT_QPA_PLATFORM=offscreen timeout 60 borvanto --quit-after-start'
rm -rf "$root/tmp/borvanto-runtime"

step "files in place"
for f in /usr/share/man/man1/borvanto.1.gz /usr/share/man/man1/borvanto-calc.1.gz \
    /usr/share/applications/example.qarvel.borvanto.desktop \
    /usr/share/metainfo/example.qarvel.borvanto.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/borvanto.svg \
    /usr/share/icons/hicolor/32x32/apps/borvanto.png /usr/share/doc/borvanto/copyright; do
    [ -s "$root$f" ] || { echo "install-check: $f missing" >&2; exit 1; }
done

step "apt-get purge borvanto, and what it pulled in"
in_root apt-get purge -y -qq borvanto >/dev/null
in_root apt-get autoremove --purge -y -qq >/dev/null
if in_root sh -c 'command -v borvanto || command -v borvanto-calc'; then
    echo "install-check: a program is left after removal" >&2
    exit 1
fi
left=$(comm -13 <(echo "$was_installed") <(installed))
if [ -n "$left" ]; then
    echo "install-check: packages left after removal: $left" >&2
    exit 1
fi
step "install check passed"
