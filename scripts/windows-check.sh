#!/usr/bin/env bash
# Builds the Win32 program (scripts/windows-build.sh) and runs it under Wine on a private
# virtual X server, driven through a calculation on every page, both messages, a drag and its
# closing; then installs and uninstalls it with its installer. With a folder as argument, saves
# screenshots of every tab and message there.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packaging/common.sh

scripts/install-deps.sh wine wine64 libz-mingw-w64 xvfb imagemagick
build=build/mingw-app
scripts/windows-build.sh "$build"
tests/win32/program/program.sh "$build/app/velkcalc.exe" "$build/tests/win32/program/velkcalc_driver.exe" "$@"
version=$(project_version "$build")
tests/win32/program/installer.sh "$build/velkcalc-$version-win64.exe" "$build/app/velkcalc.exe"
