#!/usr/bin/env bash
# Start-up to exit of `korvi` on an empty script against a bare QGuiApplication program,
# whole processes run in turn, one of each per round; prints each one's median wall and
# processor (user + system) time and the ratios. On a busy machine the processor time is the
# steadier of the two.
#
#   scripts/startup-compare.sh [BUILD] [ROUNDS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
rounds=${2:-200}
work=$(mktemp -d "${TMPDIR:-/tmp}/korvi-startup.XXXXXX")
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
: >"$work/empty.kvm"
korvi=("$build/tools/korvi/korvi" "$work/empty.kvm")
bare=("$build/bench/korvi_bare_gui")

# Appends "wall cpu" in milliseconds of one run of the command to file.
timed() { # file command...
    local file=$1
    shift
    local TIMEFORMAT='%3R %3U %3S'
    { time "$@" >/dev/null 2>&1; } 2>"$work/run.time"
    awk '{ printf "%d %d\n", $1 * 1000, ($2 + $3) * 1000 }' "$work/run.time" >>"$file"
}

median() { # file column
    sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}

cd "$work"
for ((i = 0; i < rounds; i++)); do
    timed korvi.ms "${korvi[@]}"
    timed bare.ms "${bare[@]}"
done
for column in 1 2; do
    what=$( ((column == 1)) && echo wall || echo processor)
    k=$(median korvi.ms "$column")
    b=$(median bare.ms "$column")
    awk -v k="$k" -v b="$b" -v w="$what" -v n="$rounds" 'BEGIN {
        printf "%-9s korvi %d ms, bare %d ms (medians of %d): ratio %.3f\n", w, k, b, n, k / b }'
done
