#!/usr/bin/env bash
# Builds the behaviour cases and the random-use run for the browser and runs them in headless
# Chromium, which harness.py drives with real input through the DevTools protocol.
# Further arguments go to ctest, e.g. -R Behaviour.
set -euo pipefail
cd "$(dirname "$0")/.."

# emscripten and googletest build the programs; chromium, its driver and Selenium run them.
scripts/install-deps.sh emscripten googletest python3-brotli \
  chromium chromium-driver python3-selenium

build=build/web-ui
cmake --preset web -B "$build" -DVELKCALC_BUILD_VIEWS=ON >/dev/null
cmake --build "$build" -j2 --target tst_Behaviour tst_RandomUse
ctest --test-dir "$build" -R '^ui\.' --output-on-failure "$@"
# ctest keeps a passing test's output in its log only: the random-use run's count and seed.
grep -h '^random use:' "$build/Testing/Temporary/LastTest.log" || true
