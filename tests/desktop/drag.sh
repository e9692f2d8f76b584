#!/usr/bin/env bash
# Dragging by the body moves the window by exactly the pointer's way, also with the pointer
# outside the window and with the window partly off the screen; a press without moving, and
# presses on the tab strip, a page or the close button, move nothing.
source "$(dirname "$0")/lib.sh" "$@"
start_desktop
start_program
await_painted

# Through points outside the window, to the end point.
from=$(body_point)
x=${from%,*} y=${from#*,}
start_x=$win_x start_y=$win_y
drag_to "$((start_x + 123))" "$((start_y - 45))" \
    "$x,$y" "$((x + 40)),$((y + 30))" "5,5" "$((screen_w - 10)),$((screen_h - 10))" "$((x + 123)),$((y - 45))"

# Anchored far right on the body, so the window can leave the screen on the left.
x=$((win_x + win_w / 2)) y=$((win_y + win_h - 20))
start_x=$win_x start_y=$win_y
drag_to "$((100 - (x - start_x)))" "$((start_y + 10))" "$x,$y" "100,$((y + 10))"
[ "$win_x" -lt 0 ] || fail "the window should be partly off the screen"
drag_to "$((start_x + 400 - x))" "$start_y" "100,$((y + 10))" "400,$y"

# Offsets from the window's top-left; the tab control is at 18,31 dialog units, 164 high.
tab_control_x=$(du_x 18) tab_control_y=$(du_y 31)
# The page's bottom-left corner is blank, so the press lands on the page itself.
declare -A presses=(
    [body, not moved]="12,$((win_h / 2))"
    [tab strip]="$((tab_control_x + 20)),$((tab_control_y + 10))"
    [page]="$((tab_control_x + 6)),$((tab_control_y + $(du_y 164) - 6))"
    [close button]="$(($(du_x 347) + 19)),$(($(du_y 10) + 19))"
)
for where in "${!presses[@]}"; do
    offset=${presses[$where]}
    x=$((win_x + ${offset%,*})) y=$((win_y + ${offset#*,}))
    if [ "$where" = "body, not moved" ]; then
        xdotool mousemove "$x" "$y" mousedown 1 mouseup 1
    else
        drag "$x,$y" "$((x + 40)),$((y + 30))"
    fi
    start_x=$win_x start_y=$win_y
    drag_body_by 7 9
    [ "$win_x,$win_y" = "$((start_x + 7)),$((start_y + 9))" ] || fail "a press on the $where moved the window"
    running || fail "the program ended after a press on the $where"
done
echo "drag: passed"
