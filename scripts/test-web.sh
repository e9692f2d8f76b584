#!/usr/bin/env bash
# Builds the browser's program and its tests with Emscripten (the web preset, in build/web) and
# runs them: the model's tests and the fuzz corpora's replay under Node, the behaviour cases and
# the random-use run in headless Chromium, which tests/behaviour/web/harness.py drives with
# real input through the DevTools protocol. Further arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build-web.sh
ctest --preset web --parallel "$(nproc)" "$@"
# ctest keeps a passing test's output in its log only: the random-use run's count and seed.
grep -h '^random use:' build/web/Testing/Temporary/LastTest.log
