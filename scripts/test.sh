#!/usr/bin/env bash
# Sets up, builds and runs every test: a debug build (the check preset), a build with the address
# and undefined-behaviour sanitizers, and the browser's build with its tests under Node and in
# headless Chromium. The three builds come first, one after the other, each using every core;
# then their three suites run side by side, since most of their time is spent waiting on display
# servers, compositors and browsers rather than on the processor.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

for preset in check sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
scripts/build-web.sh

presets=(check sanitize web)
runs=()
for preset in "${presets[@]}"; do
  # Each desktop test has display servers of its own, and each browser test a browser of its
  # own, so tests run side by side within a suite too.
  ctest --preset "$preset" --parallel "$(nproc)" >"build/$preset/suite.log" 2>&1 &
  runs+=($!)
done

status=0
for index in "${!presets[@]}"; do
  preset=${presets[$index]}
  wait "${runs[$index]}" || status=1
  echo "== $preset"
  cat "build/$preset/suite.log"
  # ctest keeps a passing test's output in its log only: the random-use run's count and seed.
  grep -h '^random use:' "build/$preset/Testing/Temporary/LastTest.log" || true
done
exit "$status"
