#!/usr/bin/env bash
# Lighthouse on the served site, as a measurement (not a test): the site of
# build-web/site/ served compressed on 127.0.0.1 by scripts/serve-site.py
# (as scripts/web.sh --serve serves it), audited in Debian's headless
# Chromium with the mobile and the desktop form factor; prints the
# performance, accessibility and best-practices scores and every audit that
# did not pass, and keeps the reports in build-web/lighthouse/.
#   bench/web/lighthouse.sh            builds the page first (scripts/web.sh)
#   bench/web/lighthouse.sh --no-build audits build-web/site/ as it is
# Lighthouse comes from npm at the version bench/web/lighthouse/package-lock.json
# pins (npm ci; it downloads no browser); Chromium, node, npm and python3 from
# Debian (scripts/setup.sh --web).
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

build=yes
case "${1:-}" in
    "") ;;
    --no-build) build=no ;;
    *)
        echo "usage: bench/web/lighthouse.sh [--no-build]" >&2
        exit 2
        ;;
esac

if [ "$build" = yes ]; then
    scripts/web.sh
else
    scripts/setup.sh --web
fi
if [ ! -f build-web/site/index.html ]; then
    echo "bench/web/lighthouse.sh: no build-web/site/ (scripts/web.sh builds it)" >&2
    exit 1
fi

# Lighthouse finds the browser by CHROME_PATH; nothing may fetch one of its own.
export CHROME_PATH=/usr/bin/chromium PUPPETEER_SKIP_DOWNLOAD=1
npm_ci_changed bench/web/lighthouse

out="build-web/lighthouse"
mkdir -p "$out"
log="$out/server.log"
python3 scripts/serve-site.py --port 0 build-web/site >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    url=$(sed -n 's/^Serving .* at \(http:[^ ]*\)$/\1/p' "$log")
    [ -n "$url" ] && break
    sleep 0.1
done
if [ -z "$url" ]; then
    echo "bench/web/lighthouse.sh: the server did not start:" >&2
    cat "$log" >&2
    exit 1
fi

echo "Lighthouse $(bench/web/lighthouse/node_modules/.bin/lighthouse --version), $(/usr/bin/chromium --version 2>/dev/null), on $url"
for form in mobile desktop; do
    preset=()
    [ "$form" = desktop ] && preset=(--preset=desktop)
    start=$EPOCHREALTIME
    bench/web/lighthouse/node_modules/.bin/lighthouse "$url" --quiet "${preset[@]}" \
        --only-categories=performance,accessibility,best-practices \
        --chrome-flags="--headless=new --no-sandbox --disable-gpu" \
        --output=json --output=html --output-path="$out/$form"
    end=$EPOCHREALTIME
    node bench/web/lighthouse-summary.mjs "$out/$form.report.json" \
        "$form ($(awk "BEGIN { printf \"%.1f\", $end - $start }") s)"
done
echo "Reports: $out/mobile.report.html, $out/desktop.report.html"
