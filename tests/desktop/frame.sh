#!/usr/bin/env bash
# The window's outline against a backdrop of a known colour: outside the rounded corners and
# in the see-through ring the backdrop shows, the two rings are black, the body light grey;
# the same after the window has been dragged.
source "$(dirname "$0")/lib.sh" "$@"
start_x_server
start_backdrop
start_program
await_painted

mapfile -t checks < <(frame_checks | tr ' ' '\n')
await_pixels at-start "${checks[@]}"

drag_body_by 57 -83
mapfile -t checks < <(frame_checks | tr ' ' '\n')
await_pixels after-drag "${checks[@]}"
echo "frame: passed"
