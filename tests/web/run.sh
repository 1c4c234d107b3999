#!/usr/bin/env bash
# The page's browser tests: build-web/borvanto.html and build-web/site/ driven
# in headless Chromium and Firefox ESR (Debian's own, never a downloaded one)
# through puppeteer-core, and in WebKitGTK's MiniBrowser through
# WebKitWebDriver, under node's test runner so that a failure names its test.
# Build the page first: scripts/web.sh.
#   tests/web/run.sh                 every test in the three browsers
#   tests/web/run.sh calc.test.mjs   one file
#   BORVANTO_BROWSERS=firefox tests/web/run.sh
set -euo pipefail
cd "$(dirname "$0")"

build="${BORVANTO_WEB_BUILD:-../../build-web}"
for f in "$build/borvanto.html" "$build/site/index.html" "$build/bin/borvanto-calc.js" \
    "$build/bin/list-contract-cases.js"; do
    if [ ! -f "$f" ]; then
        echo "tests/web/run.sh: $f is missing; build it with scripts/web.sh" >&2
        exit 1
    fi
done

# puppeteer-core never downloads a browser; this keeps any other package from trying.
export PUPPETEER_SKIP_DOWNLOAD=1
npm ci --no-audit --no-fund --loglevel=error

if [ "$#" -eq 0 ]; then
    set -- *.test.mjs
fi
# TAP: each failure is printed where it happens, and the run ends with the
# counts ("# pass N", "# fail N"). The status is node's: non-zero on any
# failure. Four files at once: the tests mostly wait on their browsers, so
# that on two processors node's own choice (one file at a time) left them
# idle three quarters of the run; BORVANTO_TEST_CONCURRENCY sets another.
exec node --test --test-concurrency="${BORVANTO_TEST_CONCURRENCY:-4}" --test-reporter=tap "$@"
