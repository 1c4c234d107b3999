#!/usr/bin/env bash
# bench_list twice: on Qt's offscreen platform, then on a real X server (Xvfb
# with the openbox window manager, Qt's xcb platform), where every request
# the list makes of the display costs a round trip that offscreen never sees.
# Build it first: scripts/build.sh release bench_list.
#   bench/startup/bench-list.sh [BENCHMARK_ARGS...]   e.g. --benchmark_filter=Paste
set -euo pipefail
cd "$(dirname "$0")/../.."
bench=build/bench/startup/bench_list
[ -x "$bench" ] || {
    echo "bench-list.sh: $bench is missing; build it with scripts/build.sh release bench_list" >&2
    exit 1
}

echo "== offscreen"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$bench" "$@"

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
wm=""
cleanup() {
    [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || {
    echo "bench-list.sh: Xvfb did not start" >&2
    exit 1
}
export DISPLAY=":$(cat "$display_file")"
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5  # openbox takes the screen before the window is shown
echo "== xcb ($DISPLAY, Xvfb with openbox)"
QT_QPA_PLATFORM=xcb "$bench" "$@"
