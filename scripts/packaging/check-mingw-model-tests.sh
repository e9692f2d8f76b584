#!/usr/bin/env bash
# Builds the model and its tests for Windows with mingw-w64 into the build folder $1 and runs
# them under Wine with ctest, so reading and formatting are checked with the Windows C runtime
# as well as with glibc.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "$1")
export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A persistent server, with Wine's own services started once, spares each of the many test
# processes a fresh and slow Wine start.
mkdir -p "$WINEPREFIX"
wineboot --init
wineserver --wait
wineserver --persistent
trap 'wineserver --kill' EXIT
wineboot

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PROJECT_TOP_LEVEL_INCLUDES="$root/cmake/GoogleTestFromSource.cmake" \
    -DVELKCALC_BUILD_VIEWS=OFF -DVELKCALC_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure
