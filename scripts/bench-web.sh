#!/usr/bin/env bash
# Builds the site of the browser program and measures it (bench/web/):
# - size: its files as a static server sends them, each gzip'd at level 9 (Python's gzip) or as
#   it is where that is no smaller; fails over the budget of 150 KiB;
# - start-up in headless Chromium, beside the floor page (bench/web/floor/: plain HTML and
#   JavaScript of the same shape) and, for reference, the program's own page with its window as
#   static HTML and no program (bench/web/static_window.py) and the floor's shape built by a least
#   wasm program (bench/web/wasm-floor/), all served from 127.0.0.1, each load a fresh navigation
#   in a browser context of its own, left to settle first, in turns, VELKCALC_BENCH_ROUNDS rounds
#   (default 20) after one warm-up each; the ratio of medians is aimed at ≤ 1.5. A load ends at
#   the usable window: a drop-down's text field and the Calculate button laid out and shown, and
#   the frame that shows them painted, seen by bench/web/usable.js, added to each page before its
#   scripts (Page.addScriptToEvaluateOnNewDocument), so the program is measured unchanged;
# - the longest main-thread task from the navigation's start to the usable window, in five more
#   loads each of the program's page and the static window, traced by Chromium, after the timed
#   ones (bench/web/longest_task.py); the program's median is aimed at ≤ 50 ms;
# - Enter on the Distance page, as real key input, to the result box showing the solved value
#   and that frame painted, timed in the page from the key-down (bench/web/enter.js).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${VELKCALC_BENCH_ROUNDS:-20}

# Emscripten builds the program; python3-brotli lets fontTools write the face as WOFF2;
# librsvg2-bin and pngquant draw the icon as PNGs.
scripts/install-deps.sh emscripten python3-brotli librsvg2-bin pngquant chromium
cmake --preset web -DVELKCALC_BUILD_TESTS=OFF >/dev/null
cmake --build --preset web --target velkcalc_site
wasm_floor=build/web/wasm-floor
mkdir -p "$wasm_floor"
NODE_PATH=/usr/share/nodejs emcc -O2 -sENVIRONMENT=web bench/web/wasm-floor/floor.cpp \
  -o "$wasm_floor/floor.js"
cp bench/web/wasm-floor/index.html "$wasm_floor/"

site=build/web/site
export PYTHONDONTWRITEBYTECODE=1
echo
status=0
python3 bench/web/size.py "$site" || status=$?
echo
python3 bench/web/timing.py "$site" "$rounds" "$wasm_floor"
exit "$status"
