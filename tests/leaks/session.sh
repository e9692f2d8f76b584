#!/usr/bin/env bash
# The program under valgrind's memcheck in a private X server, driven from outside as a user
# drives it: it starts, calculates on every page (results, a division by zero, Get Feature
# size, "Only one result！", the refused field's and the refused box's messages), shows the
# About page and ends on the close request a window manager sends. Memcheck's findings go to REPORT; the run fails
# when the program does not end with status 0, which memcheck turns into 99 for any error it
# reports, leaks that the suppressions do not name among them.
#
# Usage: session.sh PROGRAM PROBE SUPPRESSIONS REPORT
source "$(dirname "$0")/../desktop/lib.sh" "$1" "$2"
suppressions=$3
report=$4
# The dialog manager's own messages have the program file's name as caption.
program_name=$(basename "$1")
# Memcheck runs the program tens of times slower.
deadline_seconds=300

# lib.sh starts the program by its path alone: a wrapper puts memcheck in front, keeping the
# process (and so the window's process id) the same. Without a session bus, the D-Bus library
# forks a child to launch one; that copy of the process is not the program and says nothing.
program="$work/memcheck"
cat >"$program" <<WRAPPER
#!/bin/sh
exec valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
  --errors-for-leak-kinds=definite,indirect --error-exitcode=99 --num-callers=50 \
  --child-silent-after-fork=yes \
  --suppressions="$suppressions" --gen-suppressions=all --log-file="$report" "$1"
WRAPPER
chmod +x "$program"

# Waits for the message box with this caption, answers it with Enter and waits until it has
# gone; the window has the keyboard again afterwards.
answer_message() {
    local caption=$1 box end=$((SECONDS + deadline_seconds))
    box=$(timeout "$deadline_seconds" xdotool search --sync --onlyvisible --name "^$caption\$" | head -1 || true)
    [ -n "$box" ] || fail "no message box \"$caption\""
    xdotool windowfocus --sync "$box" key Return
    while xdotool search --onlyvisible --name "^$caption\$" >/dev/null; do
        [ "$SECONDS" -lt "$end" ] || fail "the message box \"$caption\" stays"
        sleep 0.2
    done
    xdotool windowfocus --sync "$window"
}

# Over the tab strip, the mouse wheel turns to the next tab, which takes the keyboard focus.
next_tab() {
    xdotool mousemove "$((win_x + $(du_x 18) + 20))" "$((win_y + $(du_y 31) + 10))" click 5
}

# Empties the box or field with the focus and types the text.
retype() { xdotool key ctrl+a type "$1"; }

# A box typed into has no selection; Down then chooses its first item, "Result".
to_result() { retype 1 && xdotool key Down; }

# Waits until the screen differs from the one kept by keep_screen: what was sent had an effect.
await_change() {
    local end=$((SECONDS + deadline_seconds))
    until screenshot now && ! compare -metric AE "$work/kept.png" "$work/now.png" null: 2>/dev/null; do
        [ "$SECONDS" -lt "$end" ] || fail "$1: the window shows no change"
        sleep 0.5
    done
}

keep_screen() { screenshot kept; }

# Turns to the next tab and waits until it shows; keeps that screen.
show_next_tab() {
    keep_screen
    next_tab
    await_change "$1 shown"
    mv "$work/now.png" "$work/kept.png"
}

start_desktop
start_program
await_painted
xdotool windowfocus --sync "$window"

# Distance: the focus starts on Calculate.
keep_screen
xdotool key Return Tab
retype 75
xdotool key Return Down Return Down Tab Up Return
answer_message Attention
xdotool key Tab Tab Tab Tab
retype abc
xdotool key Return
answer_message "$program_name"
answer_message Attention
retype 4.2
xdotool key Tab
retype 1.8
xdotool key Tab space Return
await_change Distance

# IFOV and FOV: the focus goes to the pixel pitch box.
show_next_tab "IFOV and FOV"
xdotool key Return Up Return Tab
retype 0
xdotool key Return shift+Tab
to_result
xdotool key Return
# The FOV box holds the "inf" that the zero focal length gave: refused, and it takes the focus.
answer_message "$program_name"
retype 16
xdotool key Return shift+Tab shift+Tab shift+Tab
to_result
xdotool key Tab
to_result
xdotool key Return
answer_message Attention
await_change "IFOV and FOV"

# Triangular Theorem: the focus goes to the FOV box.
show_next_tab "Triangular Theorem"
xdotool key Return Up Return Down Tab Up Return
answer_message Attention
await_change "Triangular Theorem"

# Camera: the focus goes to the detector format box; every change works the figures out again,
# a pitch of 0 blanks them.
show_next_tab Camera
retype 640x480
xdotool key Tab
retype 0
xdotool key Tab Down Tab
retype "2 / 6 / 12"
xdotool key Return Escape
await_change Camera

# About: nothing to calculate; Enter and Escape change nothing.
show_next_tab About
xdotool key Return Escape

"$probe" close "$window"
await_exit 0
echo "leak session: passed"
