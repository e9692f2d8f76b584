#!/usr/bin/env bash
# Builds the site of the browser program and audits it with Lighthouse in headless Chromium
# (bench/web/lighthouse/): as a phone, Lighthouse's default, and with its desktop preset, the
# site served from 127.0.0.1 as a plain static server sends it. Prints each form's category
# scores, paint and blocking timings and its legible-text and tap-target audits, and the aims
# beside them; it fails only if Lighthouse cannot audit the page, never on a score.
# Lighthouse and all it needs are the versions in bench/web/lighthouse/package-lock.json,
# installed under build/web/lighthouse, where the reports are kept too.
set -euo pipefail
cd "$(dirname "$0")/.."

# Emscripten builds the program; python3-brotli lets fontTools write the face as WOFF2;
# librsvg2-bin and pngquant draw the icon as PNGs;
# Lighthouse runs on Node and drives Chromium.
scripts/install-deps.sh emscripten python3-brotli librsvg2-bin pngquant chromium
cmake --preset web -DVELKCALC_BUILD_TESTS=OFF >/dev/null
cmake --build --preset web --target velkcalc_site

tool=build/web/lighthouse
scripts/npm-tools.sh bench/web/lighthouse "$tool"

echo
PYTHONDONTWRITEBYTECODE=1 python3 bench/web/lighthouse/run.py build/web/site \
  "$tool/node_modules/.bin/lighthouse" "$tool"
