#!/usr/bin/env bash
# Builds the model and its tests for Windows with mingw-w64 into the build folder $1 and runs
# them under Wine with ctest, so reading and formatting are checked with the Windows C runtime
# as well as with glibc.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "$1")
# A persistent server, with Wine's own services started once, spares each of the many test
# processes a fresh and slow Wine start.
source "$root/tests/win32/wine-prefix.sh"
trap 'wineserver --kill' EXIT
start_wine_prefix "$build/wine"

"$root/scripts/windows-configure.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DVELKCALC_BUILD_VIEWS=OFF
cmake --build "$build"
# A test whose process Wine fails to start ends at once with no output; it is run once more.
ctest --test-dir "$build" --output-on-failure --repeat until-pass:2
