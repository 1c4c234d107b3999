#!/usr/bin/env bash
# The WebAssembly build: installs what is missing from Debian, builds MPFR
# and Nettle for wasm32 into the cache (scripts/web-mpfr.sh,
# scripts/web-nettle.sh), then the window-free core, the driver and their
# tests with Emscripten into build-web/ (scripts/build.sh
# web: release, software extended arithmetic, no window, no benchmarks), and
# the browser page when web/build-page.mjs is there, its calls into the
# module type-checked first (scripts/lint-web.sh --types).
#   scripts/web.sh                 builds; the driver is build-web/bin/borvanto-calc.js
#   scripts/web.sh --serve [PORT]  builds, then serves build-web/site/ on 127.0.0.1
#                                  only, at PORT (8000 unless given), until stopped,
#                                  compressed as a web server sends it
#                                  (scripts/serve-site.py)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=no
port=8000
case "${1:-}" in
    "") ;;
    --serve)
        serve=yes
        port="${2:-8000}"
        ;;
    *)
        echo "scripts/web.sh: unknown option '$1'" >&2
        exit 2
        ;;
esac

scripts/setup.sh --web
scripts/build.sh web
if [ -f web/build-page.mjs ]; then
    # The page's calls into its module, and its functions that the module
    # calls, are checked against their table (web/page/page-calls.js) before
    # the page is built: a misspelt call or a changed argument stops the build
    # here, as it stops the module's on the C++ side, not later in a browser.
    scripts/lint-web.sh --types
    node web/build-page.mjs build-web
fi

if [ "$serve" = yes ]; then
    if [ ! -d build-web/site ]; then
        echo "scripts/web.sh: no build-web/site/ to serve (web/build-page.mjs makes it)" >&2
        exit 1
    fi
    echo "Ctrl+C stops the server."
    exec python3 scripts/serve-site.py --port "$port" build-web/site
fi
