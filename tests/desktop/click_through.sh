#!/usr/bin/env bash
# A click in the see-through ring reaches the window behind; a press on either black ring
# starts a drag.
source "$(dirname "$0")/lib.sh" "$@"
start_x_server
start_backdrop
start_program
await_painted

my=$((win_y + win_h / 2))
mx=$((win_x + win_w / 2))
for point in "$((win_x + 2)),$my" "$((win_x + 3)),$my" "$mx,$((win_y + win_h - 4))"; do
    xdotool mousemove "${point%,*}" "${point#*,}" click 1
    [ "$(backdrop_click)" = "${point%,*} ${point#*,}" ] || fail "the click at $point did not reach the backdrop"
done

start_x=$win_x start_y=$win_y
drag "$win_x,$my" "$((win_x + 30)),$((my + 20))"
await_position "$((start_x + 30))" "$((start_y + 20))"

inner_x=$((win_x + 4)) my=$((win_y + win_h / 2))
drag "$inner_x,$my" "$((inner_x - 15)),$((my + 11))"
await_position "$((start_x + 15))" "$((start_y + 31))"
echo "click_through: passed"
