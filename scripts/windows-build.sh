#!/usr/bin/env bash
# Cross-builds the Win32 program from Debian with mingw-w64 into the build folder $1
# (build/mingw-app by default): velkcalc.exe, one file with the C and C++ runtimes linked in,
# its zip and its installer, and the driver that checks it under Wine; then reads the file as
# Windows would load it. The icons are drawn by a Qt tool built for this machine on the way, unless
# VELKCALC_ICONRENDER names one built already.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix googletest unzip nsis

build=${1:-build/mingw-app}
iconrender=()
[ -z "${VELKCALC_ICONRENDER:-}" ] || iconrender=(-DVELKCALC_ICONRENDER="$(realpath "$VELKCALC_ICONRENDER")")
# The tests' folder holds the driver; GoogleTest from source answers the model tests' needs,
# which this build does not build.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PROJECT_TOP_LEVEL_INCLUDES="$PWD/cmake/GoogleTestFromSource.cmake" \
    -DVELKCALC_BUILD_BENCH=OFF "${iconrender[@]}" >/dev/null
cmake --build "$build" --target velkcalc velkcalc_driver
(cd "$build" && cpack -G "ZIP;NSIS" >/dev/null)
scripts/packaging/check-windows-program.sh "$build"
