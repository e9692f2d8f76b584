#!/usr/bin/env bash
# The program draws with the face it carries, whatever fonts the system offers. With a font set
# of DejaVu alone, which has no full-width forms, every character of every page and of both
# messages is in that face (GLYPHS_TEST checks through the font engine), and every page and
# message looks, pixel for pixel, as with the system's fonts; either way the running program maps
# no font file of the system. With VELKCALC_KEEP set, the screenshots stay in the test's folder.
#
# Usage: glyphs.sh PROGRAM PROBE GLYPHS_TEST
source "$(dirname "$0")/lib.sh" "$1" "$2"
glyphs_test=$3
start_x_server

mkdir "$work/font-cache"
cat >"$work/dejavu-only.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$work/font-cache</cachedir>
</fontconfig>
EOF

FONTCONFIG_FILE="$work/dejavu-only.conf" QT_QPA_PLATFORM=xcb "$glyphs_test" >"$work/glyphs.log" 2>&1 ||
    fail "glyphs: $(cat "$work/glyphs.log")"

# Screenshots until two in a row agree: painting has settled.
await_still() {
    local end=$((SECONDS + deadline_seconds))
    screenshot "$1"
    until mv "$work/$1.png" "$work/$1-before.png" && screenshot "$1" &&
        cmp -s "$work/$1.png" "$work/$1-before.png"; do
        [ "$SECONDS" -lt "$end" ] || fail "$1: the screen does not settle"
        sleep 0.2
    done
    rm "$work/$1-before.png"
}

# Screenshots until the screen is as in the reference run's screenshot of the same name; a
# blinking text cursor may take a few.
await_as_reference() {
    local end=$((SECONDS + deadline_seconds)) different
    until screenshot "$set-$1" &&
        different=$(compare -metric AE "$work/$set-$1.png" "$work/$reference-$1.png" null: 2>&1); do
        [ "$SECONDS" -lt "$end" ] ||
            fail "$1: $different pixels differ between the $reference and the $set font set"
        sleep 0.1
    done
}

# A settled screenshot named SET-NAME: the reference run's one, the other's as that.
settled() {
    if [ "$set" = "$reference" ]; then
        await_still "$set-$1"
    else
        await_as_reference "$1"
    fi
}

# Waits for the message box of caption $1 and takes a settled screenshot of it, named $2.
await_message() {
    timeout "$deadline_seconds" xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null ||
        fail "no message box \"$1\""
    settled "$2"
}

# Fails if the program maps a font file: a system face, loaded as a fallback, would be one.
check_no_font_mapped() {
    local fonts
    fonts=$(awk '$6 ~ /\.(ttf|ttc|otf|pfb|pcf|pcf\.gz)$/ { print $6 }' "/proc/$app/maps" | sort -u)
    [ -z "$fonts" ] || fail "$1: the program maps $fonts"
}

# Shows every page and both messages with the font set SET, screenshots named SET-..., and
# closes the program. The first set's run is the reference the other's screenshots must match.
reference=
show_everything() {
    local set=$1 page
    reference=${reference:-$set}
    start_program
    await_painted
    xdotool windowfocus --sync "$window"
    settled page0
    # The wheel over the tab strip selects the next tab.
    xdotool mousemove "$((win_x + $(du_x 22)))" "$((win_y + $(du_y 34)))"
    for page in 1 2 3; do
        xdotool click 5
        settled "page$page"
    done
    xdotool click 4 click 4 click 4
    # The pointer off the window, so that no hover shows in the messages' screenshots.
    xdotool mousemove 0 0
    settled page0-again
    # The focal length up to "Result" beside the result distance, one result too many, and a
    # length that is no number: both messages.
    xdotool key Tab Up Up Up Up Up Up Up Up Up Tab Tab Tab Tab Tab ctrl+a a b c Return
    await_message velkcalc enter-a-number
    xdotool key Return
    await_message Attention only-one-result
    xdotool key Return
    check_no_font_mapped "$set"
    "$probe" close "$window"
    await_exit 0
}

export FONTCONFIG_FILE="$work/dejavu-only.conf"
show_everything dejavu
unset FONTCONFIG_FILE
show_everything system

echo "glyphs: passed"
