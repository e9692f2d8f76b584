#!/usr/bin/env bash
# Sets up, builds and runs every test: a debug build, then a build with the address and
# undefined-behaviour sanitizers, then the browser's build with its tests under Node and in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

for preset in check sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  # Each desktop test has display servers of its own, so tests run side by side.
  ctest --preset "$preset" --parallel "$(nproc)"
  # ctest keeps a passing test's output in its log only: the random-use run's count and seed.
  grep -h '^random use:' "build/$preset/Testing/Temporary/LastTest.log"
done

scripts/test-web.sh
