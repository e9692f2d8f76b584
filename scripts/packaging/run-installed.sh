#!/usr/bin/env bash
# Starts the installed velkcalc from the PATH on the current X display, in a clean environment,
# and waits for its window to map. Then checks what the running program has loaded: Qt's X11
# platform plugin, no font file (it carries its face), and only files of packages that velkcalc
# depends on, so a fresh machine that installs the package gets every one of them.
set -euo pipefail
source "$(dirname "$0")/common.sh"

program=$(command -v velkcalc) || fail "velkcalc is not on the PATH"
runtime=$(mktemp -d)
env -i DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$HOME" XDG_RUNTIME_DIR="$runtime" \
    PATH=/usr/bin:/bin velkcalc &
app=$!
trap 'kill "$app" 2>/dev/null || true; rm -rf "$runtime"' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -1) ||
    fail "no window of $program mapped within 20 s"
echo "$program mapped window $window, \"$(xdotool getwindowname "$window")\""

mapped=$(awk '$6 ~ /^\// { print $6 }' "/proc/$app/maps" | sort -u)
grep -q '/platforms/libqxcb\.so$' <<<"$mapped" || fail "the X11 platform plugin is not loaded"
fonts=$(grep -E '\.(ttf|ttc|otf|pfb|pcf|pcf\.gz)$' <<<"$mapped" || true)
[ -z "$fonts" ] || fail "the program maps font files: $fonts"
echo "no font file mapped"

depends=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances velkcalc | grep -v '^ ' | sed 's/:.*//' | sort -u)
files=0
while read -r file; do
    # Merged /usr: dpkg may know a library by its path without /usr.
    owner=$(dpkg-query --search "$file" 2>/dev/null || dpkg-query --search "${file#/usr}" 2>/dev/null) ||
        continue # not a package's file: caches, shared memory
    package=${owner%%:*}
    grep -qx "$package" <<<"$depends" || fail "$file comes from $package, which velkcalc does not depend on"
    files=$((files + 1))
done <<<"$mapped"
echo "all $files package files the program mapped come from packages velkcalc depends on"
