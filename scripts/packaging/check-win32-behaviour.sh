#!/usr/bin/env bash
# Builds the behaviour cases, the random-use run and the binding's own tests against the Win32
# binding with mingw-w64 into the build folder $1 and runs them under Wine on a private virtual
# X server: the same cases that ctest runs on Qt offscreen. The folder may be the Win32
# program's own build (scripts/windows-build.sh), whose compiled program the tests then share;
# the options here are that build's. VELKCALC_ICONRENDER may name an icon renderer built already.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "$1")
"$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix googletest wine wine64 \
  libz-mingw-w64 xvfb

iconrender=()
[ -z "${VELKCALC_ICONRENDER:-}" ] || iconrender=(-DVELKCALC_ICONRENDER="$(realpath "$VELKCALC_ICONRENDER")")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PROJECT_TOP_LEVEL_INCLUDES="$root/cmake/GoogleTestFromSource.cmake" \
    -DVELKCALC_BUILD_BENCH=OFF "${iconrender[@]}" >/dev/null
cmake --build "$build" --target tst_Behaviour tst_RandomUse tst_RoundRectShape

source "$root/tests/windows/wine-session.sh"
ctest --test-dir "$build" -R '^ui\.' --output-on-failure
# ctest keeps a passing test's output in its log only: the random-use run's count and seed.
grep -h '^random use:' "$build/Testing/Temporary/LastTest.log" | tr -d '\r'
