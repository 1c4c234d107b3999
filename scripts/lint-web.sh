#!/usr/bin/env bash
# The browser half checked without a browser, failing on any finding:
#   scripts/lint-web.sh --eslint  eslint over web/, tests/web/, bench/web/ and the
#                                 module's src/page/page-calls.mjs: its
#                                 recommended rules, no-undef and no-unused-vars, ES
#                                 modules with the browser's or node's names as each
#                                 file runs (web/lint/eslint.config.mjs)
#   scripts/lint-web.sh --types   tsc --noEmit with strict on over web/: the page's
#                                 modules, its build and its service worker, and
#                                 src/page/page-calls.mjs, typed
#                                 with JSDoc (web/lint/tsconfig*.json)
# eslint, TypeScript and node's types come from npm at the versions
# web/lint/package-lock.json pins (npm ci, again only when the lock changed,
# so that scripts/web.sh's check before each build of the page stays cheap);
# node and npm from Debian unless the PATH has them.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

case "${1:-}" in
    --eslint | --types) ;;
    *)
        echo "usage: scripts/lint-web.sh --eslint | --types" >&2
        exit 2
        ;;
esac

node_packages=()
command -v node >/dev/null || node_packages+=(nodejs)
command -v npm >/dev/null || node_packages+=(npm)
if [ ${#node_packages[@]} -gt 0 ]; then
    # Only node and npm, not the build's whole set (scripts/setup.sh), one
    # apt run at a time as there.
    exec 8>"$setup_lock"
    flock 8
    echo "Installing from Debian: ${node_packages[*]}"
    apt_get update -qq
    apt_get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends "${node_packages[@]}"
    exec 8>&-
fi
npm_ci_changed web/lint
bin=web/lint/node_modules/.bin

if [ "$1" = --eslint ]; then
    "$bin/eslint" --config web/lint/eslint.config.mjs --max-warnings 0 web tests/web bench/web src/page
    echo "lint-web: eslint found nothing in web/, tests/web/, bench/web/ and the module's page-calls.mjs"
else
    # The page runs in a window, its build under node, the service worker in a
    # worker: each is checked against its own environment's names.
    for project in tsconfig.json tsconfig.node.json tsconfig.worker.json; do
        "$bin/tsc" --project "web/lint/$project"
    done
    echo "lint-web: tsc --strict found nothing in web/"
fi
