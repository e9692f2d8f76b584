#!/usr/bin/env bash
# Configures a cross build of the Win32 binding with mingw-w64 into the build folder $1,
# MinSizeRel unless the further arguments, passed on to CMake, say otherwise. GoogleTest comes
# from source; the icons are drawn by a Qt tool built for this machine on the way, unless
# VELKCALC_ICONRENDER names one built already.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-deps.sh" binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix googletest

build=$1
shift
iconrender=()
[ -z "${VELKCALC_ICONRENDER:-}" ] || iconrender=(-DVELKCALC_ICONRENDER="$(realpath "$VELKCALC_ICONRENDER")")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PROJECT_TOP_LEVEL_INCLUDES="$root/cmake/GoogleTestFromSource.cmake" \
    -DVELKCALC_BUILD_BENCH=OFF "${iconrender[@]}" "$@" >/dev/null
