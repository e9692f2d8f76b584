#!/usr/bin/env bash
# Packaging checks for CI: the installed files pass the desktop validators, the Windows resource
# script compiles with mingw-w64, the Debian package installs with apt and its program shows a
# window, the model's tests pass when built with mingw-w64 and run under Wine, and the Win32
# program, cross-built, passes its checks under Wine and installs with its installer, and the
# behaviour cases and the random-use run pass on its binding under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh desktop-file-utils appstream libxml2-utils dpkg-dev file \
  binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64-posix googletest wine wine64

build=build/packaging
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DVELKCALC_BUILD_TESTS=OFF -DVELKCALC_BUILD_BENCH=OFF >/dev/null
cmake --build "$build"

scripts/packaging/check-desktop-files.sh "$build"
scripts/packaging/check-windows-resources.sh "$build"
scripts/packaging/check-deb.sh "$build"
scripts/packaging/check-mingw-model-tests.sh build/mingw
# The icon renderer that the Linux build made serves the cross build too.
VELKCALC_ICONRENDER=$build/resources/iconrender/velkcalc_iconrender scripts/windows-check.sh
scripts/packaging/check-win32-behaviour.sh build/mingw-app
