#!/usr/bin/env bash
# Builds the program and the floor program (a minimal Qt Widgets dialog of the same shape) in
# the release preset, and on a virtual X server of its own compares their launch-to-map time
# and resident memory (VELKCALC_BENCH_ROUNDS rounds, default 20) and, under callgrind, the
# instructions each runs until that map; then counts the program's instructions in a fixed
# scenario, the figures that do not drift with load.
# Then the Windows leg: the cross-built velkcalc.exe beside a minimal Win32 program of the same
# shape, both under Wine on the same X server.
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${VELKCALC_BENCH_ROUNDS:-20}

scripts/install-deps.sh valgrind
cmake --preset release >/dev/null
cmake --build --preset release --target velkcalc velkcalc_floor launch_probe map_stop

build=build/release
work=$(mktemp -d)
exec {xfd}< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset 2>"$work/xvfb.log")
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
read -r -t 60 -u "$xfd" display || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display" XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

echo
bench/startup/compare.sh "$build/app/velkcalc" "$build/bench/startup/velkcalc_floor" \
    "$build/bench/startup/launch_probe" "$rounds"
bench/startup/to-map.sh "$build/app/velkcalc" "$build/bench/startup/velkcalc_floor" \
    "$build/bench/startup/map_stop.so"
echo
profile="$build/bench/startup/callgrind.out"
bench/startup/scenario.sh "$build/app/velkcalc" "$build/bench/startup/launch_probe" "$profile"
echo "Profile: callgrind_annotate $profile"

echo
echo "Under Wine: velkcalc.exe and the Win32 floor program"
scripts/install-deps.sh wine wine64 libz-mingw-w64
mingw=build/mingw-bench
scripts/windows-configure.sh "$mingw" -DVELKCALC_BUILD_BENCH=ON
cmake --build "$mingw" --target velkcalc velkcalc_floor >/dev/null
bench/startup/wine-leg.sh "$mingw/app/velkcalc.exe" "$mingw/bench/startup/win32/velkcalc_floor.exe" \
    "$build/bench/startup/launch_probe" "$rounds"
