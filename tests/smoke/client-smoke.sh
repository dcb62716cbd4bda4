#!/usr/bin/env bash
# KorviClient in a real X server: a click on each of three cells in a row and one on the Step
# item turn them into a column, as a screenshot shows.
# Usage: client-smoke.sh KORVICLIENT RUN_FOLDER
set -euo pipefail
source "$SMOKE_LIB"
client=$(realpath "$1")
run=$(realpath "$2")
smoke_start

cd "$SMOKE_DIR"
cp "$run/lifeapp.kvm" .
smoke_run "$client"
smoke_window '^Korvi Canvas - lifeapp$' >/dev/null
sleep 0.5

# The board is the one large white area: the white of its cells, less the thin lines.
start=$(smoke_screenshot start)
read -r bw bh bx by < <(convert "$start" -fill black +opaque white \
    -morphology Erode Square:1 -format '%@\n' info: | tr 'x+' '  ')
cell_x() { echo $((bx + (2 * $1 + 1) * bw / 80)); }
cell_y() { echo $((by + bh - (2 * $1 + 1) * bh / 80)); }
click() { xdotool mousemove --sync "$1" "$2" click 1; }

for x in 19 20 21; do
    click "$(cell_x "$x")" "$(cell_y 20)"
done
# lifeapp.kvm puts the menu's first line, Step, at the board's top edge, 84.5 of the board's
# 78 units right of its left edge.
click $((bx + 845 * bw / 780 + 8)) $((by + 9))
sleep 0.5
step=$(smoke_screenshot step)

failed=0
expect() {
    local colour
    colour=$(smoke_pixel "$step" "$(cell_x "$1")" "$(cell_y "$2")")
    if [[ "$colour" != "$3" ]]; then
        echo "cell $1j$2 is $colour, not $3"
        failed=1
    fi
}
for y in 19 20 21; do expect 20 "$y" 0,0,0; done
for x in 19 21; do expect "$x" 20 255,255,255; done
((failed == 0)) || smoke_fail "the row of three did not turn into a column"
echo "KorviClient: the row of three turned into a column"
