#!/usr/bin/env bash
# The close button: no edge at rest, a raised edge while hovered, a tooltip, a sunken edge
# with the icon 1 pixel right and down while pressed; a click ends the program with status 0.
source "$(dirname "$0")/lib.sh" "$@"
start_desktop
start_program
await_painted
on_wayland || xdotool windowfocus --sync "$window"

# The button's place in the template, 347,10 and 22 x 22 dialog units; the icon is 32 pixels.
bx=$((win_x + $(du_x 347))) by=$((win_y + $(du_y 10))) bw=$(du_x 22) bh=$(du_y 22)
right=$((bx + bw - 1)) bottom=$((by + bh - 1))
icon=32 ix=$((bx + (bw - icon) / 2)) iy=$((by + (bh - icon) / 2))
light=ffffff dark=9f9f9f body=f0f0f0

# Edge pixels above and left of the centre: a tooltip shows below and right of the pointer.
edges() {
    echo "$((bx + 2)),$by=$1" "$bx,$((by + 2))=$1" "$((bx + 2)),$bottom=$2" "$right,$((by + 2))=$2"
}

read -r -a rest <<<"$(edges $body $body)"
await_pixels rest "${rest[@]}"

if ! on_wayland; then
    exec {popup_fd}< <(exec "$probe" await-popup "$deadline_seconds")
    pids+=($!)
    read -r -t "$deadline_seconds" -u "$popup_fd" word && [ "$word" = listening ] || fail "popup probe"
fi

xdotool mousemove "$((bx + bw / 2))" "$((by + bh / 2))"
read -r -a raised <<<"$(edges $light $dark)"
await_pixels hovered "${raised[@]}"

if on_wayland; then
    # No client sees another's popup: the tooltip's pale yellow shows below the pointer.
    tooltip_shows() {
        screenshot tooltip
        convert "$work/tooltip.png" -crop "200x80+$((bx + bw / 2))+$((by + bh / 2))" +repage \
            -format %c histogram:info: | grep -qi ffffdc
    }
    poll tooltip_shows || fail "no tooltip showed"
else
    read -r -t "$deadline_seconds" -u "$popup_fd" tip_x tip_y tip_w tip_h || fail "no tooltip showed"
    [ "$tip_x" -ge "$bx" ] && [ "$tip_y" -ge $((by + bh / 2)) ] && [ "$tip_w" -gt 0 ] ||
        fail "tooltip at $tip_x,$tip_y ${tip_w}x$tip_h, not by the pointer"
    screenshot tooltip
fi

xdotool mousedown 1
read -r -a sunken <<<"$(edges $dark $light)"
await_pixels pressed "${sunken[@]}"
# Weston draws the pointer into its pictures, over the icon.
if ! on_wayland; then
    convert "$work/rest.png" -crop "${icon}x$icon+$ix+$iy" +repage "$work/icon-rest.png"
    convert "$work/pressed.png" -crop "${icon}x$icon+$((ix + 1))+$((iy + 1))" +repage "$work/icon-pressed.png"
    different=$(compare -metric AE "$work/icon-rest.png" "$work/icon-pressed.png" null: 2>&1 || true)
    [ "$different" = 0 ] || fail "the pressed icon is not the resting one moved 1 pixel: $different pixels differ"
fi

xdotool mouseup 1
await_exit 0
echo "close_button: passed"
