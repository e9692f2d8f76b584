#!/usr/bin/env bash
# A click in the see-through ring reaches the window behind; a press on either black ring
# starts a drag.
source "$(dirname "$0")/lib.sh" "$@"
start_desktop
start_backdrop
start_program
await_painted

# Weston raises the window clicked, here the backdrop; its window switcher raises the program's
# again. No event tells whether the click raised the backdrop before the switcher ran, and when
# it had not, the switcher goes to the backdrop: switch until the program shows.
show_program_again() {
    for _ in 1 2 3; do
        xdotool keydown super key Tab keyup super
        park_pointer
        # shellcheck disable=SC2046 # one check a word
        pixels_within 10 painted $(painted_checks) && return
    done
    fail "the window switcher did not bring the program back: $mismatch"
}

my=$((win_y + win_h / 2))
mx=$((win_x + win_w / 2))
points=()
for i in $(ring_pixels 1); do
    points+=("$((win_x + i)),$my" "$mx,$((win_y + win_h - 1 - i))")
done
for point in "${points[@]}"; do
    click_backdrop "$point"
    [ "$(backdrop_click)" = "${point%,*} ${point#*,}" ] || fail "the click at $point did not reach the backdrop"
    if on_wayland; then show_program_again; fi
done

step_x=$(dev 30) step_y=$(dev 20)
start_x=$win_x start_y=$win_y
drag_to "$((start_x + step_x))" "$((start_y + step_y))" "$win_x,$my" "$((win_x + step_x)),$((my + step_y))"

inner_x=$((win_x + $(ring_pixels 2 | head -1))) my=$((win_y + win_h / 2))
drag_to "$((start_x + step_x - step_x / 2))" "$((start_y + step_y + step_y / 2))" \
    "$inner_x,$my" "$((inner_x - step_x / 2)),$((my + step_y / 2))"
echo "click_through: passed"
