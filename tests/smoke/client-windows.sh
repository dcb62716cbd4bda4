#!/usr/bin/env bash
# KorviClient's windows as a player meets them, with or without a window manager: the icon and
# window class, sizes the window cannot be shrunk below, the game's keys after Help, and a
# timed run that holds while the Game Manager shows and goes on after Cancel.
# Usage: client-windows.sh KORVICLIENT RUN_FOLDER [wm]
set -euo pipefail
source "$SMOKE_LIB"
client=$(realpath "$1")
run=$(realpath "$2")
smoke_start "${3:-}"

cd "$SMOKE_DIR"
cp "$run/lifeapp.kvm" "$run/lifeapp.hlp" .
smoke_run "$client"
canvas=$(smoke_window '^Korvi Canvas - lifeapp$')
sleep 0.5

has_icon() { xprop -id "$canvas" _NET_WM_ICON | grep -q 'Icon ('; }
smoke_poll 10 has_icon || smoke_fail "the window has no icon"
xprop -id "$canvas" WM_CLASS | grep -q '"KorviClient"' || smoke_fail "the window class is not KorviClient"

# Shrunk far below its size the window keeps every control whole: it tells its smallest size,
# which a window manager keeps.
read -r least_width least_height < <(smoke_minimum_size "$canvas")
((least_width > 300 && least_height > 200)) ||
    smoke_fail "the canvas window tells no smallest size (${least_width:-none} ${least_height:-})"
read -r x y width height < <(smoke_geometry "$canvas")
if [[ ${3:-} == wm ]]; then
    xdotool windowsize --sync "$canvas" 300 200 || true
    sleep 0.5
    read -r _ _ w h < <(smoke_geometry "$canvas")
    ((w >= least_width && h >= least_height)) || smoke_fail "shrunk to $w x $h"
    smoke_screenshot smallest >/dev/null
    xdotool windowsize --sync "$canvas" "$width" "$height"
    sleep 0.5
fi

# The board is the one large white area: the white of its cells, less the thin lines.
start=$(smoke_screenshot start)
read -r bw bh bx by < <(convert "$start" -fill black +opaque white \
    -morphology Erode Square:1 -format '%@\n' info: | tr 'x+' '  ')
cell_x() { echo $((bx + (2 * $1 + 1) * bw / 80)); }
cell_y() { echo $((by + bh - (2 * $1 + 1) * bh / 80)); }
cell() { smoke_pixel "$(smoke_screenshot "$1")" "$(cell_x 3)" "$(cell_y 3)"; }

# A blinker in the lower left corner, which the Game Manager leaves in sight: cell 3j3 is live
# in every other generation.
for x in 2 3 4; do
    xdotool mousemove --sync "$(cell_x "$x")" "$(cell_y 2)" click 1 mousemove_relative 3 3
done

# Tab twice reaches Help from the key field, Space presses it; the help closed, s steps.
smoke_keys "$canvas" Tab Tab space
topic=$(smoke_window '^Help Topic')
read -r _ _ tw th < <(smoke_geometry "$topic")
[[ "$(smoke_minimum_size "$topic")" == "$tw $th" ]] || smoke_fail "the help window can be shrunk"
smoke_keys "$topic" alt+c
smoke_window_gone '^Help Topic'
before=$(cell before-step)
smoke_keys "$canvas" s
smoke_poll 10 eval '[[ $(cell after-step) != "$before" ]]' ||
    smoke_fail "s after the help did not step the game (cell 3j3 stays $before)"

# A run of 30: the Game Manager holds it, Cancel lets it go on, and it ends after its 30. The
# information line under the board shows the move.
move_line="$((bw / 2))x40+$bx+$((by + bh + 4))"
moving() { # NAME
    local first second
    first=$(smoke_screenshot "$1")
    sleep 1
    second=$(smoke_screenshot "$1-later")
    (($(compare -metric AE "$first[$move_line]" "$second[$move_line]" null: 2>&1 || true) > 0))
}
smoke_keys "$canvas" 3
sleep 0.6
smoke_keys "$canvas" g
manager=$(smoke_window '^Game Manager$')
moving held && smoke_fail "the run went on behind the Game Manager"
smoke_keys "$manager" Escape
smoke_window_gone '^Game Manager$'
moving going-on || smoke_fail "the run did not go on after Cancel"
smoke_poll 10 eval '! moving ended' || smoke_fail "the run did not end"
echo "KorviClient${3:+ with a window manager}: icon and class, smallest sizes, keys after" \
    "Help, a run held by the Game Manager and going on after Cancel"
