#!/usr/bin/env bash
# The canvas window's Help button under a real X server, with or without a window manager:
# without a title the help is the engine's own; it opens beside the modal canvas and takes
# input there; a reference is reached and followed by keyboard, and followed by a double
# click; the help opens again on the topic seen last, which looks as it did when followed to.
# Usage: canvas-help.sh KORVI RUN_FOLDER [wm] (the folder holds demo.kvm and Korvi.hlp)
set -euo pipefail
source "$SMOKE_LIB"
korvi=$1
cd "$2"
smoke_start "${3:-}"

# No title: the canvas keeps "untitled" and opens Korvi.hlp. Enter presses Help, the default.
smoke_run "$korvi" --show demo.kvm
canvas=$(smoke_window '^Korvi Canvas - untitled$')
# In the corner there is room beside it for the help.
xdotool windowmove --sync "$canvas" 0 0
smoke_keys "$canvas" Return
topic=$(smoke_window '^Help Topic 1: intro$')
read -r cx cy cw ch < <(smoke_geometry "$canvas")
read -r x y width height < <(smoke_geometry "$topic")
((x >= cx + cw || x + width <= cx || y >= cy + ch || y + height <= cy)) ||
    smoke_fail "the help window covers the canvas window"

# The topic's text, the template's 5, 25 to 350, 160 of 357 by 191 dialog units, inside its
# frame.
text_of() { # WINDOW
    local x y width height
    read -r x y width height < <(smoke_geometry "$1")
    echo "$((width * 330 / 357))x$((height * 120 / 191))+$((x + width * 15 / 357))+$((y + height * 32 / 191))"
}
# A click into the text before the first reference puts the caret there. The pointer leaves
# the place again: a move to where it already is waits for a motion that never comes.
click_text_start() {
    xdotool mousemove --sync $((x + width * 8 / 357)) $((y + height * 28 / 191)) click 1 \
        mousemove_relative 5 5
}
shows() { # TITLE-START
    local shown=$1
    smoke_poll 10 eval '[[ $(xdotool getwindowname "$topic") == "$shown"* ]]'
}

# Tab goes to the first reference and Enter follows it; Previous comes back.
click_text_start
smoke_keys "$topic" Tab Return
smoke_poll 10 eval '[[ $(xdotool getwindowname "$topic") != "Help Topic 1: intro" ]]' ||
    smoke_fail "Tab and Enter followed no reference"
reached=$(xdotool getwindowname "$topic")
smoke_keys "$topic" alt+p
shows "Help Topic 1: intro" || smoke_fail "Previous did not return to the first topic"

# Tab shows the reference selected; a double click on it selects a word there, which follows
# it.
click_text_start
smoke_keys "$topic" Tab
text=$(text_of "$topic")
read -r rw rh rx ry < <(convert "$(smoke_screenshot reference)" -crop "$text" \
    -fill black +opaque "rgb(48,140,198)" -trim -format '%w %h %X %Y\n' info:)
((rw > 10 && rh > 5)) || smoke_fail "Tab marked no reference ($rw x $rh)"
xdotool mousemove --sync $((rx + rw / 2)) $((ry + rh / 2)) click --repeat 2 --delay 80 1
shows "$reached" || smoke_fail "a double click on the reference did not follow it"
followed=$(smoke_screenshot followed)

# A new window on the topic seen last shows it as it is; so must the one followed to.
smoke_keys "$topic" alt+c
smoke_window_gone '^Help Topic'
smoke_keys "$canvas" Return
topic=$(smoke_window "^$reached\$")
reopened=$(smoke_screenshot reopened)
differing=$(compare -metric AE "$followed[$text]" "$reopened[$(text_of "$topic")]" null: 2>&1 || true)
((differing < 60)) ||
    smoke_fail "'$reached' looks different when followed to ($differing pixels); see $followed"
echo "canvas help${3:+ with a window manager}: Korvi.hlp opened beside the canvas, a reference" \
    "followed by keyboard and by a double click, opened again on the topic seen last"
