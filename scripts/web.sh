#!/usr/bin/env bash
# Builds VelkCalc for the browser into one folder of static files, build/web/site (and
# build/web/velkcalc-web.zip of it, for any static host), and serves that folder on this
# machine. Usage: scripts/web.sh [PORT]; Ctrl+C stops the server.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}

# Emscripten builds the program; python3-brotli lets fontTools write the face as WOFF2;
# librsvg2-bin and pngquant draw the icon as PNGs.
scripts/install-deps.sh emscripten python3-brotli librsvg2-bin pngquant
cmake --preset web -DVELKCALC_BUILD_TESTS=OFF >/dev/null
cmake --build --preset web --target velkcalc_site

echo "The site's files: $PWD/build/web/site (as a zip: $PWD/build/web/velkcalc-web.zip)"
echo "VelkCalc in the browser: http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
