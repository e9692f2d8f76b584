#!/usr/bin/env bash
# Builds the behaviour cases, the random-use run and the binding's own tests against the Win32
# binding with mingw-w64 into the build folder $1 and runs them under Wine on a private virtual
# X server: the same cases that ctest runs on Qt offscreen. The folder may be the Win32
# program's own build (scripts/windows-build.sh), whose compiled program the tests then share:
# both configure it with scripts/windows-configure.sh.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "$1")
"$root/scripts/install-deps.sh" wine wine64 libz-mingw-w64 xvfb

"$root/scripts/windows-configure.sh" "$build"
cmake --build "$build" --target tst_Behaviour tst_RandomUse tst_RoundRectShape tst_ScreenReaderNames

source "$root/tests/win32/wine-session.sh"
ctest --test-dir "$build" -R '^ui\.' --output-on-failure
# ctest keeps a passing test's output in its log only: the random-use run's count and seed.
grep -h '^random use:' "$build/Testing/Temporary/LastTest.log" | tr -d '\r'
