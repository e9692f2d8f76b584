#!/usr/bin/env bash
# Installs what the browser's build and its tests need and builds them with Emscripten (the web
# preset, in build/web): the program, the site, the model's tests for Node and the behaviour
# cases for headless Chromium.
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
