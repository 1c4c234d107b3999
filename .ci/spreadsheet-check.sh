#!/usr/bin/env bash
# CI: what "Werte exportieren…" writes, opened in LibreOffice Calc as a
# German user (and one with a point) opens it: the window's test exports
# through the list's menu and the save dialog, then Calc, headless, must read
# every value as a number cell equal to its text. Installs Calc
# (scripts/setup.sh --libreoffice) and builds only that test, in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib.sh
. scripts/lib.sh

step "LibreOffice Calc"
scripts/setup.sh --libreoffice
step "the export's test"
scripts/build.sh release tst_export
step "the exported files in Calc"
rm -rf build/tests/gui/export-csv
BORVANTO_REQUIRE_CALC=1 ctest --test-dir build --output-on-failure \
    -R '^gui\.(tst_export|export_read_by_calc)$'
