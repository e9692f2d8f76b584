#!/usr/bin/env bash
# Builds the behaviour cases and the random-use run for the browser (the web preset, in
# build/web) and runs them in headless Chromium, which tests/ui/behaviour/web/harness.py drives
# with real input through the DevTools protocol. Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

# emscripten and googletest's source build the test programs; python3-brotli makes the page's
# face; chromium, its driver and Selenium run them.
scripts/install-deps.sh emscripten nodejs googletest python3-brotli \
  chromium chromium-driver python3-selenium

cmake --preset web >/dev/null
cmake --build --preset web --target tst_Behaviour tst_RandomUse
ctest --preset web -R '^ui\.' "$@"
# ctest keeps a passing test's output in its log only: the random-use run's count and seed.
grep -h '^random use:' build/web/Testing/Temporary/LastTest.log || true
