#!/usr/bin/env bash
# Prints the first Debian bookworm mirror that this machine's apt sources
# name (deb822 files first, then one-line lists); prints nothing and fails
# when there is none. The fresh-root stages make their roots from it, the
# Windows build its deb-src entry, so no mirror is ever written into the
# project.
set -euo pipefail

host_mirrors() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
            {
                uri = ""; deb = 0; suite = 0
                for (i = 1; i <= NF; i++) {
                    if ($i ~ /^Types:.*(^|[ \t])deb([ \t]|$)/) deb = 1
                    if ($i ~ /^Suites:.*[ \t]bookworm([ \t]|$)/) suite = 1
                    if ($i ~ /^URIs:/) { split($i, f, /[ \t]+/); uri = f[2] }
                }
                if (deb && suite && uri != "") print uri
            }' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        # deb [options] URI bookworm components
        awk '$1 == "deb" {
                i = 2
                if ($i ~ /^\[/) while ($i !~ /\]$/ && i < NF) i++
                if ($i ~ /\]$/) i++
                if ($(i + 1) == "bookworm") print $i
            }' "$file"
    done
}

mirror=$(host_mirrors | grep -v -- '-security' | head -n 1) || true
[ -n "$mirror" ] || exit 1
echo "$mirror"
