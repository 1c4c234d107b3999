#!/usr/bin/env bash
# Installs the Windows installer under Wine the way an IT department deploys
# it (msiexec /i ... /qn) and checks it: over an older version, which it must
# replace; the files, the Start-menu entry and the Add/Remove Programs entry
# in place; borvanto-calc.exe answers; borvanto.exe shows its window (on a
# virtual display, with the windows platform plugin it ships) and quits on
# its own. Then uninstalls it (msiexec /x ... /qn) and checks that no file,
# entry or shortcut is left.
#   .ci/windows-install-check.sh
# Needs build-windows/borvanto-<version>-x64.msi (scripts/windows.sh --package);
# the older version is made from the same build with another version number.
# Runs in a Wine prefix of its own, build-windows/wine-install, made afresh.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

dir=build-windows
version=$(project_version)
msi=$dir/borvanto-$version-x64.msi
[ -f "$msi" ] || fail "$msi is missing (scripts/windows.sh --package makes it)"
older=$dir/borvanto-0.0.1-x64-upgrade-test.msi
step "an older installer, version 0.0.1, from the same build"
scripts/windows-package.sh --version 0.0.1 --output "$older" >/dev/null

export BORVANTO_WINEPREFIX=$PWD/$dir/wine-install
wine_run=$dir/wine-run.sh
"$wine_run" wineserver -k 2>/dev/null || true
rm -rf "$BORVANTO_WINEPREFIX"
trap wine_session_end EXIT
wine_session_start "$wine_run"

installed=$BORVANTO_WINEPREFIX/drive_c/Program\ Files/Qarvel\ BorVanto
# The installer is per machine (ALLUSERS=1), for which Windows puts the entry
# into the common Start menu; Wine's msiexec puts it into the user's.
menu_entry() {
    find "$BORVANTO_WINEPREFIX/drive_c" -path '*/Start Menu/Programs/Qarvel BorVanto.lnk'
}
msiexec() { "$wine_run" msiexec "$1" "$("$wine_run" winepath -w "$2")" /qn; }
# The versions of every Add/Remove Programs entry named Qarvel BorVanto.
entries() {
    "$wine_run" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
        tr -d '\r' | awk '/^HKEY/ { name = ""; version = "" }
            /DisplayName/ { sub(/.*REG_SZ[ \t]+/, ""); name = $0 }
            /DisplayVersion/ { sub(/.*REG_SZ[ \t]+/, ""); version = $0 }
            name == "Qarvel BorVanto" && version != "" { print version; name = "" }'
}

step "msiexec /i $older /qn"
msiexec /i "$older"
[ "$(entries)" = "0.0.1" ] || fail "after installing 0.0.1 the entries are: $(entries)"

step "msiexec /i $msi /qn, over 0.0.1"
msiexec /i "$msi"
[ "$(entries)" = "$version" ] || fail "after the upgrade the entries are: $(entries)"

step "files and Start-menu entry in place"
for f in borvanto.exe borvanto-calc.exe qt.conf Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    Qt6PrintSupport.dll platforms/qwindows.dll translations/qtbase_de.qm; do
    [ -s "$installed/$f" ] || fail "$f is not installed"
done
[ -n "$(menu_entry)" ] || fail "no Start-menu entry"
# Only what the programs load: no test library, no offscreen plugin.
for f in Qt6Test.dll Qt6Network.dll platforms/qoffscreen.dll; do
    [ ! -e "$installed/$f" ] || fail "$f is installed but not needed"
done

step "borvanto-calc.exe answers"
program_dir='C:\Program Files\Qarvel BorVanto'
calc_answers "$wine_run" "$program_dir\\borvanto-calc.exe" || exit 1
"$wine_run" "$program_dir\\borvanto-calc.exe" --version | tr -d '\r' | grep -qx "borvanto-calc $version" ||
    fail "borvanto-calc.exe --version is not $version"

step "borvanto.exe shows its window and quits"
# --quit-after-start quits once the window has been painted; a program that
# never showed it would run into the time limit.
timeout 120 "$wine_run" "$program_dir\\borvanto.exe" --quit-after-start ||
    fail "borvanto.exe --quit-after-start failed or timed out"

step "msiexec /x $msi /qn"
msiexec /x "$msi"
[ -z "$(entries)" ] || fail "Add/Remove Programs entries left: $(entries)"
[ -z "$(menu_entry)" ] || fail "the Start-menu entry is left"
left=$(find "$installed" -mindepth 1 2>/dev/null || true)
[ -z "$left" ] || fail "left in Program Files: $left"
# Windows Installer removes the folders it made; Wine's leaves the empty
# installation folder, which is all that may remain.
if [ -d "$installed" ]; then
    echo "windows-install-check: the empty folder $(basename "$installed") is left (Wine's msiexec)"
fi
step "Windows install check passed"
