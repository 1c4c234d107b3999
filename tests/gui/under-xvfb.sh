#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb picks a free display
# number, so that tests run at the same time never share one), then ends the
# display again.
#   tests/gui/under-xvfb.sh COMMAND...
set -euo pipefail
number=$(mktemp)
trap 'rm -f "$number"; [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$number" ] && break
    sleep 0.1
done
if [ ! -s "$number" ]; then
    echo "under-xvfb: Xvfb did not start" >&2
    exit 1
fi
DISPLAY=":$(cat "$number")"
export DISPLAY
"$@"
