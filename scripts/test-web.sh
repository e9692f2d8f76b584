#!/usr/bin/env bash
# Builds the browser's program and its tests with Emscripten (the web preset, in build/web) and
# runs them: the model's tests and the fuzz corpora's replay under Node, the behaviour cases and
# the random-use run in headless Chromium, which tests/behaviour/web/harness.py drives with
# real input through the DevTools protocol. Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

# emscripten and googletest's source build the programs; nodejs runs the model's tests;
# python3-brotli makes the page's face; librsvg2-bin and pngquant draw the icon as PNGs;
# chromium runs the page's tests; firefox-esr and webkit2gtk-driver (driven through
# python3-selenium) run the site's smoke check in other engines.
scripts/install-deps.sh emscripten nodejs googletest python3-brotli librsvg2-bin pngquant chromium \
  firefox-esr webkit2gtk-driver python3-selenium
# The site's audit runs axe-core and puppeteer-core drives Firefox, both from npm, as locked in
# tests/behaviour/web/site/package-lock.json.
scripts/npm-tools.sh tests/behaviour/web/site build/web/site-checks

# scripts/web.sh may have left the tests out of this build folder.
cmake --preset web -DVELKCALC_BUILD_TESTS=ON >/dev/null
cmake --build --preset web
ctest --preset web --parallel "$(nproc)" "$@"
# ctest keeps a passing test's output in its log only: the random-use run's count and seed.
grep -h '^random use:' build/web/Testing/Temporary/LastTest.log
