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

# The column shows within a while: a slow build takes its time.
differences() {
    local step colour failed=""
    step=$(smoke_screenshot step)
    for expected in "20 19 0,0,0" "20 20 0,0,0" "20 21 0,0,0" "19 20 255,255,255" "21 20 255,255,255"; do
        read -r x y want <<<"$expected"
        colour=$(smoke_pixel "$step" "$(cell_x "$x")" "$(cell_y "$y")")
        [[ $colour == "$want" ]] || failed+="cell ${x}j$y is $colour, not $want; "
    done
    echo "$failed"
}
smoke_poll 20 eval '[[ -z $(differences) ]]' ||
    smoke_fail "the row of three did not turn into a column: $(differences)"
echo "KorviClient: the row of three turned into a column"
