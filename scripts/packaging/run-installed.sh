#!/usr/bin/env bash
# Starts the installed velkcalc from the PATH in a clean environment, as a user's session
# would: on the current X display ("x11", the default) or the current Wayland display
# ("wayland"), and waits for its window to show. Then checks what the running program has
# loaded: Qt's platform plugin for that session, and only files of packages that velkcalc
# depends on (on Wayland, also of the packages it recommends), so a fresh machine that installs
# the package gets every one of them.
set -euo pipefail
source "$(dirname "$0")/common.sh"

session=${1:-x11}
program=$(command -v velkcalc) || fail "velkcalc is not on the PATH"
runtime=${XDG_RUNTIME_DIR:-}
own_runtime=
if [ "$session" = x11 ]; then
    runtime=$(mktemp -d)
    own_runtime=$runtime
fi
log=$(mktemp)
app=
trap 'kill "$app" 2>/dev/null || true; rm -rf "$own_runtime" "$log"' EXIT

if [ "$session" = wayland ]; then
    # The protocol log tells when the window has its first picture: a buffer attached to it.
    env -i WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$runtime" \
        HOME="$HOME" PATH=/usr/bin:/bin WAYLAND_DEBUG=1 velkcalc 2>"$log" &
    app=$!
    shown() { grep -q 'xdg_toplevel@' "$log" && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$log"; }
    for _ in $(seq 200); do
        shown && break
        sleep 0.1
    done
    shown || fail "no window of $program showed within 20 s: $(tail -5 "$log")"
    echo "$program showed a window on Wayland"
    plugin=libqwayland-generic
    # What Wayland needs beyond X11 comes as recommended packages.
    packages=(velkcalc $(dpkg-query -W -f='${Recommends}' velkcalc | tr -d ','))
else
    env -i DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$HOME" XDG_RUNTIME_DIR="$runtime" \
        PATH=/usr/bin:/bin velkcalc &
    app=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" | head -1) ||
        fail "no window of $program mapped within 20 s"
    echo "$program mapped window $window, \"$(xdotool getwindowname "$window")\""
    plugin=libqxcb
    packages=(velkcalc)
fi

mapped=$(awk '$6 ~ /^\// { print $6 }' "/proc/$app/maps" | sort -u)
grep -q "/platforms/$plugin\.so$" <<<"$mapped" || fail "the platform plugin $plugin is not loaded"
fonts=$(grep -E '\.(ttf|ttc|otf|pfb|pcf|pcf\.gz)$' <<<"$mapped" || true)
[ -z "$fonts" ] || fail "the program maps font files: $fonts"
echo "no font file mapped"

depends=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "${packages[@]}" | grep -v '^ ' | sed 's/:.*//' | sort -u)
files=0
while read -r file; do
    # Merged /usr: dpkg may know a library by its path without /usr.
    owner=$(dpkg-query --search "$file" 2>/dev/null || dpkg-query --search "${file#/usr}" 2>/dev/null) ||
        continue # not a package's file: caches, shared memory
    package=${owner%%:*}
    grep -qx "$package" <<<"$depends" || fail "$file comes from $package, which ${packages[*]} do not depend on"
    files=$((files + 1))
done <<<"$mapped"
echo "all $files package files the program mapped come from ${packages[*]} and what they depend on"
