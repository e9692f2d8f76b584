#!/usr/bin/env bash
# Sets up, builds and starts VelkCalc. Without a display it runs the program on a virtual
# X server, saves a screenshot of its window and prints the PNG's path.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target velkcalc

program=build/release/app/velkcalc
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "${app:-}" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=":$display"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done

"$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -1)
sleep 0.5
screenshot="$PWD/build/velkcalc-screenshot.png"
import -window "$window" "$screenshot"
echo "No display: VelkCalc ran on a virtual X server; its window is in $screenshot"
