#!/usr/bin/env bash
# The window's outline against a background of a known colour, pixel for pixel at the scale:
# outside the rounded corners and in the see-through ring the background shows, the two rings
# are black, the body light grey; where a pointer can drag it, the same after a drag. Where
# the desktop composites, the window shows through its own pixels: it has an alpha channel.
source "$(dirname "$0")/lib.sh" "$@"
start_desktop
start_program
await_painted

if [ "$desktop" = xcompmgr ]; then
    [[ $(xwininfo -id "$window") == *"Depth: 32"* ]] || fail "the window has no alpha channel"
fi

mapfile -t checks < <(frame_checks)
await_pixels at-start "${checks[@]}"

if [ "$desktop" != weston ]; then
    start_x=$win_x start_y=$win_y
    from=$(body_point)
    drag "$from" "$((${from%,*} + $(dev 57))),$((${from#*,} - $(dev 83)))"
    moved() { read_geometry && [ "$win_x,$win_y" != "$start_x,$start_y" ]; }
    poll moved || fail "the window did not move"
    mapfile -t checks < <(frame_checks)
    await_pixels after-drag "${checks[@]}"
fi
echo "frame: passed"
