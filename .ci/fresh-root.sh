#!/usr/bin/env bash
# Proves the README's Quick start on a fresh Debian 12: makes a minimal root
# with debootstrap, clones the commit under test into it, installs only git,
# and runs the two commands in the order a newcomer types them: the run
# command (no display there, so it must end with the no-display line), then
# the test command (more than zero tests, all passing).
#   .ci/fresh-root.sh [--install-package] [ROOT]   default ROOT: build-fresh/root
#   .ci/fresh-root.sh --windows [--no-window] [ROOT]   default ROOT: build-fresh-windows/root
# With --install-package, the Debian package in the top folder is first
# installed into the new root and purged again (.ci/install-check.sh), so
# that the Quick start still meets a root with nothing but git.
# With --windows, the root runs the Windows build instead of the Quick start:
# scripts/windows.sh (Qt for Windows built from source, as the root's cache
# is empty), then scripts/test.sh --windows; with --no-window both for the
# window-free core only, which needs no Qt.
# Needs root and Debian's mirror; the mirror is taken from this machine's apt
# sources when the stage runs.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
top=$PWD
install_package=0
windows=0
root_default=$top/build-fresh/root
case "${1:-}" in
    --install-package)
        install_package=1
        shift
        ;;
    --windows)
        windows=1
        root_default=$top/build-fresh-windows/root
        shift
        ;;
esac
windows_args=""
if [ "$windows" = 1 ] && [ "${1:-}" = "--no-window" ]; then
    windows_args=" --no-window"
    shift
fi
root="${1:-$root_default}"

[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap and chroot)"
commit=$(git rev-parse HEAD)
trap root_unmount EXIT

# A root left mounted by a killed run is unmounted before it is removed, and
# the removal never leaves the root's own file system.
grep -o " $root/[^ ]*" /proc/mounts | sort -r | xargs -r -n 1 umount -l || true
if grep -q " $root/" /proc/mounts; then fail "$root is still mounted"; fi
rm -rf --one-file-system "$root" "$root".*.log
mkdir -p "$root"
make_root "$root" "$root.debootstrap.log"

if [ "$install_package" = 1 ]; then
    started=$SECONDS
    bash .ci/install-check.sh "$root"
    echo "fresh-root: package installed, checked and purged in $((SECONDS - started)) s"
fi

root_mount "$root"
# The commit under test travels as a bundle, so that any checkout (a clone,
# a worktree) can be the origin.
git bundle create -q "$root/tmp/commit.bundle" HEAD

started=$SECONDS
{ apt_get --root "$root" update -qq &&
    apt_get --root "$root" install -y -qq --no-install-recommends git ca-certificates; } \
    >"$root.git.log" 2>&1 || { cat "$root.git.log"; fail "could not install git in the root"; }
in_root "$root" git -c advice.detachedHead=false clone -q /tmp/commit.bundle /root/borvanto
in_root "$root" git -C /root/borvanto checkout -q "$commit"
rm -f "$root/tmp/commit.bundle"
echo "fresh-root: git and clone of $commit in $((SECONDS - started)) s"

# tests_pass NAME LOG: the test command's summary; more than zero tests, all passing.
tests_pass() {
    local summary
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$2" | tail -n 1)
    echo "fresh-root: $summary"
    echo "$summary" | grep -Eq '^100% tests passed, 0 tests failed out of [1-9]' ||
        fail "$1 ran no test or not all passed"
}

if [ "$windows" = 1 ]; then
    started=$SECONDS
    in_root "$root" bash -c "cd /root/borvanto && scripts/windows.sh$windows_args" >"$root.windows.log" 2>&1 || {
        tail -n 60 "$root.windows.log"
        fail "scripts/windows.sh failed; see $root.windows.log"
    }
    grep -h 'built in' "$root.windows.log" || true
    echo "fresh-root: scripts/windows.sh in $((SECONDS - started)) s"
    started=$SECONDS
    in_root "$root" bash -c "cd /root/borvanto && scripts/test.sh --windows$windows_args" \
        >"$root.test-windows.log" 2>&1 || {
        tail -n 60 "$root.test-windows.log"
        fail "scripts/test.sh --windows failed; see $root.test-windows.log"
    }
    tests_pass "scripts/test.sh --windows" "$root.test-windows.log"
    grep -E '^(windows(-test)?: |    )' "$root.test-windows.log" || true
    echo "fresh-root: scripts/test.sh --windows in $((SECONDS - started)) s"
    exit 0
fi

started=$SECONDS
set +e
in_root "$root" bash -c 'cd /root/borvanto && scripts/run.sh' >"$root.run.log" 2>&1
set -e
tail -n 3 "$root.run.log"
tail -n 1 "$root.run.log" | grep -q 'Kein Bildschirm gefunden' ||
    fail "scripts/run.sh did not end with the no-display line; see $root.run.log"
echo "fresh-root: scripts/run.sh in $((SECONDS - started)) s"

started=$SECONDS
in_root "$root" bash -c 'cd /root/borvanto && scripts/test.sh' >"$root.test.log" 2>&1 || {
    tail -n 60 "$root.test.log"
    fail "scripts/test.sh failed; see $root.test.log"
}
tests_pass scripts/test.sh "$root.test.log"
echo "fresh-root: scripts/test.sh in $((SECONDS - started)) s"
