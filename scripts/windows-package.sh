#!/usr/bin/env bash
# Makes the Windows installer build-windows/borvanto-<version>-x64.msi (wixl)
# and the portable build-windows/borvanto-<version>-windows-x64.zip from the
# Windows build (scripts/windows.sh --package runs it after the build).
#   scripts/windows-package.sh [--version VERSION] [--output FILE]
# --version gives the installer another version than project(VERSION) and
# makes no archive: CI makes an older installer from the same build to prove
# that a newer one replaces it. --output names the installer file.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh
dir=build-windows
stage=$dir/stage

version=$(project_version)
archive=1
output=""
while [ $# -gt 0 ]; do
    case "$1" in
        --version) version="${2:?--version needs a value}"; archive=0; shift 2 ;;
        --output) output="${2:?--output needs a value}"; shift 2 ;;
        *) echo "scripts/windows-package.sh: unknown option '$1'" >&2; exit 2 ;;
    esac
done
output=${output:-$dir/borvanto-$version-x64.msi}

cmake --build "$dir" --target borvanto_windows_stage >/dev/null

# Same time stamps, and so the same archive, for the same commit.
source_date_epoch_from_commit
find "$stage" -exec touch -h -d "@${SOURCE_DATE_EPOCH:-0}" {} +

# One component per file, its GUID derived from the file's path in the
# installation, so that every build gives a file the same component.
guid() {
    local h
    h=$(printf 'borvanto %s' "$1" | md5sum | tr a-f A-F)
    echo "${h:0:8}-${h:8:4}-${h:12:4}-${h:16:4}-${h:20:12}"
}
files=()
refs=()
component() {  # component PATH-IN-STAGE INDENT
    local rel="$1" indent="$2" id
    id=$(printf '%s' "$rel" | tr -c 'A-Za-z0-9_.' '_')
    files+=("$indent<Component Id=\"c_$id\" Guid=\"$(guid "$rel")\" Win64=\"yes\">")
    files+=("$indent  <File Id=\"f_$id\" Source=\"stage/$rel\" KeyPath=\"yes\"/>")
    files+=("$indent</Component>")
    refs+=("      <ComponentRef Id=\"c_$id\"/>")
}
indent="          "
for path in "$stage"/*; do
    [ -f "$path" ] && component "${path#"$stage"/}" "$indent"
done
for sub in "$stage"/*/; do
    name=$(basename "$sub")
    files+=("$indent<Directory Id=\"d_$name\" Name=\"$name\">")
    for path in "$sub"*; do
        [ -f "$path" ] || { echo "windows-package: $path is nested too deep" >&2; exit 1; }
        component "${path#"$stage"/}" "$indent  "
    done
    files+=("$indent</Directory>")
done

# wixl takes the sources' paths relative to the .wxs file.
wxs=$dir/borvanto.wxs
awk -v files="$(printf '%s\n' "${files[@]}")" -v refs="$(printf '%s\n' "${refs[@]}")" '
    $0 == "@FILES@" { print files; next }
    $0 == "@COMPONENT_REFS@" { print refs; next }
    { print }' packaging/borvanto.wxs.in >"$wxs"
rm -f "$output"
wixl -a x64 -D Version="$version" -D Icon=../src/resources/borvanto.ico -o "$output" "$wxs"
echo "$output"

if [ "$archive" = 1 ]; then
    # The portable copy: the same files in one folder, started from there.
    zip=$PWD/$dir/borvanto-$version-windows-x64.zip
    portable=$dir/portable
    rm -rf "$portable" "$zip"
    mkdir -p "$portable"
    cp -a "$stage" "$portable/borvanto-$version"
    (cd "$portable" && find "borvanto-$version" -print | LC_ALL=C sort | zip -qX -@ "$zip")
    rm -rf "$portable"
    echo "${zip#"$PWD"/}"
fi
