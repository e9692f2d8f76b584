#!/usr/bin/env bash
# Runs COMMAND... on a headless weston of its own, as xvfb-run does on an X server.
set -euo pipefail
source "$(dirname "$0")/common.sh"

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=velkcalc-packaging-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --log="$runtime/weston.log" &
weston=$!
trap 'kill "$weston" 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq 200); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
[ -S "$runtime/$socket" ] || fail "weston did not start: $(cat "$runtime/weston.log")"

unset DISPLAY
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket "$@"
