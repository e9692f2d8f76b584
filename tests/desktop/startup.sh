#!/usr/bin/env bash
# The program starts with its window centred and undecorated, with a taskbar entry and the
# application icon; Enter and Escape leave it running; the close request a window manager
# sends on Alt+F4 ends it with status 0.
source "$(dirname "$0")/lib.sh" "$@"
start_desktop
start_program

[ "$win_x" -eq $(((screen_w - win_w) / 2)) ] && [ "$win_y" -eq $(((screen_h - win_h) / 2)) ] ||
    fail "not centred: ${win_w}x$win_h at $win_x,$win_y"

# Motif hints: flags, functions, decorations; the decorations flag set and no decorations.
hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
[[ $hints =~ =\ (0x[0-9a-f]+),\ 0x[0-9a-f]+,\ (0x[0-9a-f]+) ]] || fail "no Motif hints: $hints"
((BASH_REMATCH[1] & 2)) && ((BASH_REMATCH[2] == 0)) || fail "decorations asked for: $hints"

# Its own taskbar entry: a normal window, owned by none, not kept off the taskbar; with an icon.
properties=$(xprop -id "$window" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR _NET_WM_STATE _NET_WM_ICON)
[[ $properties == *_NET_WM_WINDOW_TYPE_NORMAL* ]] || fail "not a normal window"
[[ $properties == *"WM_TRANSIENT_FOR:  not found"* ]] || fail "transient for another window"
[[ $properties != *SKIP_TASKBAR* ]] || fail "kept off the taskbar"
[[ $properties == *"Icon (32 x 32)"* ]] || fail "no application icon"

xdotool windowfocus --sync "$window"
xdotool key Return Escape KP_Enter
# A click on the selected tab puts the focus on the tab strip.
xdotool mousemove "$((win_x + $(du_x 18) + 20))" "$((win_y + $(du_y 31) + 10))" click 1
xdotool key Return Escape KP_Enter
drag_body_by 3 4
running || fail "the program ended"
[[ $(xwininfo -id "$window") == *IsViewable* ]] || fail "the window is not shown"

"$probe" close "$window"
await_exit 0
echo "startup: passed"
