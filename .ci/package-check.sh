#!/usr/bin/env bash
# CI: builds the Debian package and checks it: lintian reports no error and
# no warning, the package holds exactly the files of .ci/package-files.txt
# with their modes, its fields name the run-time packages, the desktop entry
# and the AppStream metainfo pass their validators. Installing it is
# .ci/install-check.sh's work, on the fresh root of .ci/fresh-root.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

scripts/setup.sh lintian appstream desktop-file-utils
step "scripts/package.sh"
scripts/package.sh
deb=$(ls borvanto_*.deb)

step "lintian"
# Warnings count as failures; a warning we decide to keep goes into
# --suppress-tags here and into the README's list with its reason.
status=0
tags=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) || status=$?
grep -v '^running with root privileges' <<<"$tags" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"

step "file list"
diff -u .ci/package-files.txt <(dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }') ||
    fail "the package's files differ from .ci/package-files.txt"

step "control fields"
version=$(project_version)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
    fail "package version is not project(VERSION) $version"
depends=$(dpkg-deb -f "$deb" Depends)
for p in qt6-qpa-plugins fonts-dejavu-core fonts-liberation qt6-translations-l10n \
    libqt6widgets6 libqt6printsupport6 libnettle8 libc6; do
    grep -Eq "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done
dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<]+ <[^@>]+@[^>]+>$' ||
    fail "no maintainer with a mail address"

step "desktop entry and metainfo"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml

step "package check passed"
