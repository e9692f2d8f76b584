#!/usr/bin/env bash
# Cross-builds the Win32 program from Debian with mingw-w64 into the build folder $1
# (build/mingw-app by default): velkcalc.exe, one file with the C and C++ runtimes linked in,
# its zip and its installer, and the driver that checks it under Wine; then reads the file as
# Windows would load it. The icons are drawn by a Qt tool built for this machine on the way, unless
# VELKCALC_ICONRENDER names one built already.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh unzip nsis

build=${1:-build/mingw-app}
# The tests' folder holds the driver.
scripts/windows-configure.sh "$build"
cmake --build "$build" --target velkcalc velkcalc_driver
(cd "$build" && cpack -G "ZIP;NSIS" >/dev/null)
scripts/packaging/check-windows-program.sh "$build"
